// The procedural clips every engine's AnimationLibrary starts with.
#pragma once

#include <span>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct NamedClip {
    std::string_view name;
    AnimationClip clip;
};

std::span<const NamedClip> BuiltinClips();

}  // namespace engine
