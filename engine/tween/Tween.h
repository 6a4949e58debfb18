// Handles to running tweens. A handle is weak: it reads as inactive once its tween ended or was
// killed, and every call on an inactive handle does nothing. Settings return the handle, so a
// tween is configured in one expression:
//
//   tween::Scale(popup, 1.0f, 0.3f).Ease(tween::Ease::OutBack).OnComplete([] { ... });
//
// Configure a tween in the frame it is made; it starts playing on the next frame.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenNode* node) : _node(node) {}

    // Neither finished nor killed (a tween waiting for its delay is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Stops the tween where it is; with `complete`, first jumps to the end and runs OnComplete
    // (endless loops cannot complete and are just stopped).
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete (no effect on endless loops).
    void Complete();
    void Pause();
    void Play();
    // Seconds played since the tween was made (delay included).
    double Elapsed() const;

    TweenNode* node() const { return _node.Get(); }
    bool operator==(const TweenHandle& other) const { return node() == other.node(); }

  protected:
    Ref<TweenNode> _node;
};

// The settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    // The easing curve (default OutQuad; sequences default to Linear).
    Self& Ease(tween::Ease ease) {
        return Set([&](TweenNode& n) { n.ease = ease; });
    }
    // Seconds to wait before starting (default 0).
    Self& Delay(float seconds) {
        return Set([&](TweenNode& n) { n.delay = seconds < 0 ? 0 : seconds; });
    }
    // Plays `count` times (default 1; -1 forever), restarting or going back and forth.
    Self& Loops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenNode& n) {
            n.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            n.loopType = type;
        });
    }
    Self& Id(std::string id) {
        return Set([&](TweenNode& n) { n.id = std::move(id); });
    }
    Self& Id(long long id) {
        return Set([&](TweenNode& n) { n.id = id; });
    }
    Self& Id(int id) { return Id(static_cast<long long>(id)); }
    // Steps with unscaled frame time, so it runs on while the game's time scale is 0.
    Self& Unscaled(bool value = true) {
        return Set([&](TweenNode& n) { n.unscaled = value; });
    }
    // The end value is an offset from the value at the start.
    Self& Relative(bool value = true) {
        return Set([&](TweenNode& n) { n.relative = value; });
    }
    // Ties the tween to `object`: when it is destroyed the tween stops without callbacks.
    Self& Link(GameObject& object) {
        return Set([&](TweenNode& n) { n.link = Ref<GameObject>(object); });
    }
    // Runs once when the delay has passed, before the first value is applied.
    Self& OnStart(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onStart = std::move(f); });
    }
    // Runs after every step that applied a value.
    Self& OnUpdate(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onUpdate = std::move(f); });
    }
    // Runs once, when the last loop has played to its end.
    Self& OnComplete(std::function<void()> f) {
        return Set([&](TweenNode& n) { n.onComplete = std::move(f); });
    }

  protected:
    template <class F>
    Self& Set(F&& f) {
        if (TweenNode* n = node()) f(*n);
        return static_cast<Self&>(*this);
    }
};

class Tween : public TweenSettings<Tween> {
  public:
    using TweenSettings<Tween>::TweenSettings;
};

}  // namespace engine::tween
