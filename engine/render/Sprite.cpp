#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Png.h"

namespace engine {

Sprite::Sprite(std::string name, Bitmap bitmap)
    : name_(std::move(name)), bitmap_(std::move(bitmap)) {}

const Bitmap* Sprite::CachedAt(int width, int height, std::uint64_t frame) const {
    ++uses_;
    for (auto& s : scaled_)
        if (s->width == width && s->height == height) {
            s->lastUse = uses_;
            s->lastFrame = frame;
            return &s->bitmap;
        }
    if (width <= 0 || height <= 0) return nullptr;
    // Count the frames in a row this size is seen (several elements may show the sprite at
    // different sizes, so a few sizes are followed at once; the stalest gives way).
    Candidate* c = nullptr;
    for (auto& k : candidates_)
        if (k.width == width && k.height == height) c = &k;
    if (!c) {
        c = &*std::min_element(candidates_.begin(), candidates_.end(),
                               [](auto& a, auto& b) { return a.last < b.last; });
        *c = {width, height, frame, frame};
    }
    if (frame > c->last + 1) c->first = frame;  // a gap: start again
    c->last = frame;
    if (frame - c->first + 1 < kStableFrames) return nullptr;
    *c = {};
    // The stalest copy gives way, unless this frame still draws it.
    if (scaled_.size() >= kMaxScaled) {
        auto oldest = std::min_element(scaled_.begin(), scaled_.end(),
                                       [](auto& a, auto& b) { return a->lastUse < b->lastUse; });
        if ((*oldest)->lastFrame != frame) scaled_.erase(oldest);
    }
    scaled_.push_back(std::make_unique<Scaled>(
        Scaled{width, height, uses_, frame, Resample(bitmap_, width, height)}));
    return &scaled_.back()->bitmap;
}

std::shared_ptr<const Sprite> Sprite::LoadPng(const std::string& path) {
    return std::make_shared<const Sprite>(path, png::Load(path));
}

}  // namespace engine
