/*
 * Keeps clips in an ordered map, so lookups take a string_view without building a string and names
 * come out sorted.
 */
#include "engine/anim/AnimationLibrary.h"

namespace engine {

const AnimationClip* AnimationLibrary::Find(std::string_view name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : &it->second;
}

void AnimationLibrary::Register(std::string name, AnimationClip clip) {
    // A zero or negative length becomes a millisecond, so dividing by it stays finite.
    if (clip.duration <= 0) clip.duration = 1e-3f;
    // Replacing assigns in place, so clip pointers held by track entries stay valid and see the
    // new clip.
    _clips[std::move(name)] = clip;
}

std::vector<std::string> AnimationLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (auto& [name, clip] : _clips)
        names.push_back(name);
    return names;
}

}  // namespace engine
