// The game's named animations, small procedural motions played by the skeletal animation
// stand-in (see GameClips.cpp for their shapes):
//
//   items      "Idle" (breathing loop), "ManualSpawn" (squash and pop), "Fill" (ring fill 0..1)
//   buttons    "Appear", "Visible", "Tapped"
//   transition "TransitionAppear", "TransitionDisappear" (full-screen cover in and out)
//   selection  "CanMergeAppear", "CanMerge"
//   fog        "SetFullFog", "SetHalfFog", "TransitionFullFogToHalfFog",
//              "TransitionHalfFogToClear", "TransitionFullFogToClear"
//   quest mark "MergeGoalIconAppear", "MergeGoalIconIdle", "MergeGoalIconCanBeCompleted",
//              "MergeGoalIconComplete", "UnlockAreaIdle", "IdlePointer", "PointerCanComplete",
//              "CompletePointer"
//   cats       "idle", "walk", "play", "success"; cat box "transition_middle_to3"
//   portraits  "animation" (breathing loop), "animation2" (smile)
//   content    "Static", "Hidden", "FadeIn", "FadeOut", "PopIn", "PopOut", "Pulse", "Shake",
//              "Bounce", "Float" (for looks named by content files, such as room states)
#pragma once

#include <span>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {
class AnimationLibrary;
}

namespace Game::Logics::Global {

struct NamedClip {
    std::string_view name;
    engine::AnimationClip clip;
};

// Every clip of the game, in a fixed order.
std::span<const NamedClip> GameClips();
// Registers GameClips() with `library` (at start-up, before anything plays).
void RegisterGameClips(engine::AnimationLibrary& library);

}  // namespace Game::Logics::Global
