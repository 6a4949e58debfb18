// The tweens the game plays: move, scale, rotate, jump, fade, value and delayed calls, made on
// the current engine's TweenRunner. Each returns a handle for chaining settings (Tween.h).
// Durations are seconds of scaled frame time unless the tween is made Unscaled(). Start values
// are read when the tween starts (after its delay), so tweens can be chained by callbacks.
// A tween on an object stops silently when the object is destroyed.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

// The current engine's runner.
TweenRunner& Runner();

// Moves `object` to the world position `to`.
Tween Move(GameObject& object, Vec3 to, float duration, bool snapping = false);
// Moves `object` to the local position `to` (relative to its parent).
Tween LocalMove(GameObject& object, Vec3 to, float duration, bool snapping = false);
// Scales `object` to the local scale `to` (or uniformly to `to` on x, y and z).
Tween Scale(GameObject& object, Vec3 to, float duration);
Tween Scale(GameObject& object, float to, float duration);
// Rotates `object` to `degrees` about z (counter-clockwise).
Tween Rotate(GameObject& object, float degrees, float duration);
// Jumps `object` to the world position `to` in `jumps` arcs of `power` units upward (+y).
Tween Jump(GameObject& object, Vec3 to, float power, int jumps, float duration,
           bool snapping = false);
// The same in local coordinates.
Tween LocalJump(GameObject& object, Vec3 to, float power, int jumps, float duration,
                bool snapping = false);
// Tweens a float from `from` to `to`, calling `setter` with each value.
Tween Value(float from, float to, float duration, std::function<void(float)> setter);
// Calls `f` after `seconds` (a tween of nothing with OnComplete).
Tween Delayed(float seconds, std::function<void()> f);
// A new, empty sequence (Sequence.h).
Sequence NewSequence();

// Stops the tweens of `target` (Runner().KillTarget): an object for moves, scales, rotations
// and jumps, the component for fades. Returns how many were stopped.
int KillTarget(const Tracked& target, bool complete = false);
// Stops the tweens with the id. Returns how many were stopped.
int KillId(std::string_view id, bool complete = false);
int KillId(long long id, bool complete = false);
bool IsTweening(const Tracked& target);

// Anything whose opacity can be read and set: images, texts, canvas groups.
template <class T>
concept Fadable = std::derived_from<T, Tracked> && requires(T& t, const T& c, float a) {
    { c.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <Fadable T>
class FadeNode final : public TweenNode {
  public:
    FadeNode(T& component, float to, double duration)
        : TweenNode(duration), _component(&component), _to(to) {
        target = Ref<Tracked>(static_cast<Tracked*>(&component));
    }

  protected:
    void OnBegin() override {
        if (T* c = _component.Get()) _from = static_cast<float>(c->alpha());
        if (relative) _to += _from;
    }
    void Apply(float k) override {
        if (T* c = _component.Get()) c->SetAlpha(std::clamp(_from + (_to - _from) * k, 0.0f, 1.0f));
    }

  private:
    Ref<T> _component;
    float _from = 0, _to = 0;
};

// Fades `component`'s alpha to `to` (0..1; eased values are clamped to 0..1).
template <Fadable T>
Tween Fade(T& component, float to, float duration) {
    return Runner().Add(std::make_unique<FadeNode<T>>(component, to, duration));
}

}  // namespace engine::tween
