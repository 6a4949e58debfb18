// The build profile: which channel, which ad network, which version. Read once from the asset
// "Profiles/GameGeneralSettings"; a missing or malformed field stops start-up with a message
// naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "config/ChannelInfo.h"

namespace ZRKit::Profiles::General {

enum class GameAssetLoaderType { Editor = 0, AssetBundle = 1 };
enum class GameAdChannel { Unity = 0, Pangle = 1, Two33 = 2, Four399 = 3 };

class GameGeneralSettings {
  public:
    static constexpr const char* Address = "Profiles/GameGeneralSettings";

    int resourceVersion = 0;
    std::string appVersion = "0.0.2";  // compared with the stored version at boot
    int buildCode = 11;
    GameAssetLoaderType assetLoaderType = GameAssetLoaderType::Editor;
    GameChannelType channelType = GameChannelType::Local;  // SDK start-up and analytics keys
    GameAdChannel adChannel = GameAdChannel::Unity;        // which rewarded-ad adapter
    std::string bundleId;
    std::vector<ChannelInfo> channelInfos;
    bool isOpenNetworkTime = false;  // network time is used only when true

    // The profile, loaded on first use and cached for the run.
    static const GameGeneralSettings& Instance();
    // Reads a profile from its asset (throws engine::ContentError on bad content).
    static GameGeneralSettings Load();
    // Forgets the cached profile (tests that change the asset).
    static void Reset();
};

}  // namespace ZRKit::Profiles::General
