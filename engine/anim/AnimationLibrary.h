// The named animations the skeletal animation stand-in can play. The engine knows none of its
// own: the game registers its clips at start-up (global/GameClips.h).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationLibrary {
  public:
    // The clip named `name`, or null.
    const AnimationClip* Find(std::string_view name) const;
    // Adds or replaces a clip.
    void Register(std::string name, AnimationClip clip);
    // Every name, sorted.
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, AnimationClip, std::less<>> _clips;
};

}  // namespace engine
