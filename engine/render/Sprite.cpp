#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Png.h"

namespace engine {

Sprite::Sprite(std::string name, Bitmap bitmap)
    : _name(std::move(name)),
      _width(bitmap.width()),
      _height(bitmap.height()),
      _bitmap(std::move(bitmap)) {}

Sprite::Sprite(std::string name, int width, int height, std::function<Bitmap()> make)
    : _name(std::move(name)),
      _width(std::max(0, width)),
      _height(std::max(0, height)),
      _make(std::move(make)) {}

const Bitmap& Sprite::bitmap() const {
    if (_make)
        std::call_once(_made, [this] {
            Bitmap made = _make();
            if (made.width() == _width && made.height() == _height) {
                _bitmap = std::move(made);
            } else if (_width > 0 && _height > 0 && !made.empty()) {
                Resampler resampler;
                resampler.Into(made, _width, _height, _bitmap);
            } else {
                _bitmap = Bitmap(_width, _height);
            }
        });
    return _bitmap;
}

const Bitmap* Sprite::CachedAt(int width, int height, std::uint64_t frame,
                               Resampler& resampler) const {
    ++_uses;
    for (auto& s : _scaled)
        if (s->width == width && s->height == height) {
            s->lastUse = _uses;
            s->lastFrame = frame;
            return &s->bitmap;
        }
    if (width <= 0 || height <= 0) return nullptr;
    // Count the frames in a row this size is seen (several elements may show the sprite at
    // different sizes, so a few sizes are followed at once; the stalest gives way).
    Candidate* c = nullptr;
    for (auto& k : _candidates)
        if (k.width == width && k.height == height) c = &k;
    if (!c) {
        c = &*std::min_element(_candidates.begin(), _candidates.end(),
                               [](auto& a, auto& b) { return a.last < b.last; });
        *c = {width, height, frame, frame};
    }
    if (frame > c->last + 1) c->first = frame;  // a gap: start again
    c->last = frame;
    if (frame - c->first + 1 < kStableFrames) return nullptr;
    *c = {};
    // The stalest copy gives way, unless this frame still draws it; its storage takes the
    // new size.
    Scaled* slot = nullptr;
    if (_scaled.size() >= kMaxScaled) {
        auto oldest = std::min_element(_scaled.begin(), _scaled.end(),
                                       [](auto& a, auto& b) { return a->lastUse < b->lastUse; });
        if ((*oldest)->lastFrame != frame) slot = oldest->get();
    }
    if (!slot) slot = _scaled.emplace_back(std::make_unique<Scaled>()).get();
    slot->width = width;
    slot->height = height;
    slot->lastUse = _uses;
    slot->lastFrame = frame;
    resampler.Into(bitmap(), width, height, slot->bitmap);
    return &slot->bitmap;
}

std::shared_ptr<const Sprite> Sprite::LoadPng(const std::string& path) {
    return std::make_shared<const Sprite>(path, png::Load(path));
}

}  // namespace engine
