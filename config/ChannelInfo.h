// The distribution channels and the per-channel bundle ids of the build profile.
#pragma once

#include <string>

namespace ZRKit::Profiles::General {

// Local build, TapTap, Ohayoo, 233, 4399.
enum class GameChannelType { Local = 0, Taptap = 1, Ohayoo = 2, Two33 = 3, Four399 = 4 };

struct ChannelInfo {
    GameChannelType channel = GameChannelType::Local;
    std::string bundleId;
};

}  // namespace ZRKit::Profiles::General
