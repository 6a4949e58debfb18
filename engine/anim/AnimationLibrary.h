// The named animations the skeletal animation stand-in can play. Built in are the names the
// game plays, each a small procedural motion (see BuiltinClips.cpp for their shapes):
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
//
// More can be registered per engine.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationLibrary {
  public:
    AnimationLibrary();

    // The clip named `name`, or null.
    const AnimationClip* Find(std::string_view name) const;
    // Adds or replaces a clip.
    void Register(std::string name, AnimationClip clip);
    // Every name, sorted.
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, AnimationClip, std::less<>> clips_;
};

}  // namespace engine
