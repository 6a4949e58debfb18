#include "engine/anim/AnimationLibrary.h"

namespace engine {

const AnimationClip* AnimationLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void AnimationLibrary::Register(std::string name, AnimationClip clip) {
    if (clip.duration <= 0) clip.duration = 1e-3f;
    clips_[std::move(name)] = clip;
}

std::vector<std::string> AnimationLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

}  // namespace engine
