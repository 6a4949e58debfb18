#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Png.h"

namespace engine {

Sprite::Sprite(std::string name, Bitmap bitmap)
    : name_(std::move(name)), bitmap_(std::move(bitmap)) {}

const Bitmap* Sprite::CachedAt(int width, int height) const {
    ++uses_;
    for (auto& s : scaled_)
        if (s.width == width && s.height == height) {
            s.lastUse = uses_;
            return &s.bitmap;
        }
    bool stable = width == lastWidth_ && height == lastHeight_;
    lastWidth_ = width;
    lastHeight_ = height;
    if (!stable || width <= 0 || height <= 0) return nullptr;
    if (scaled_.size() >= kMaxScaled) {
        auto oldest = std::min_element(scaled_.begin(), scaled_.end(),
                                       [](auto& a, auto& b) { return a.lastUse < b.lastUse; });
        scaled_.erase(oldest);
    }
    scaled_.push_back({width, height, uses_, Resample(bitmap_, width, height)});
    return &scaled_.back().bitmap;
}

std::shared_ptr<const Sprite> Sprite::LoadPng(const std::string& path) {
    return std::make_shared<const Sprite>(path, png::Load(path));
}

}  // namespace engine
