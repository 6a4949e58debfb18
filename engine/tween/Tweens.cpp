/*
 * Defines the concrete tweens and the factories that hand them to the current engine's runner. A
 * node reads its start value in OnBegin, and Apply then computes each value from the stored start
 * and end rather than from the previous frame, so rounding does not add up and the playhead can
 * jump or run backwards. Object tweens hold a Ref and test it on each use, so they do nothing once
 * the object is gone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine::tween {
namespace {

// `k` is not clamped: from 0 to 10, an overshooting 1.1 gives 11.
Vec3 Lerp(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}
Vec3 Round(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// Base of the tweens that animate one scene object.
class ObjectNode : public TweenNode {
  public:
    ObjectNode(GameObject& object, double duration) : TweenNode(duration), _object(&object) {
        // This lets KillTarget find the tween and LifetimeOver end it with the object.
        target = Ref<Tracked>(static_cast<Tracked*>(&object));
    }

  protected:
    GameObject* object() const { return _object.Get(); }

  private:
    Ref<GameObject> _object;
};

// Base of the tweens that move an object from where it stands (world or local position),
// optionally snapped to whole units.
class PositionNode : public ObjectNode {
  public:
    PositionNode(GameObject& o, Vec3 to, double d, bool world, bool snapping)
        : ObjectNode(o, d), _to(to), _world(world), _snapping(snapping) {}

  protected:
    void OnBegin() override {
        if (GameObject* o = object())
            _from = _world ? o->WorldPosition() : o->transform.localPosition;
        // Turns the offset into an absolute end, once: from x 3 with offset 2, `_to` becomes 5.
        // Running it again would add the start a second time.
        if (relative) _to = _from + _to;
    }
    // Puts `o` at `p`.
    void Place(GameObject& o, Vec3 p) const {
        // Only the placed position is rounded, not the stored path, so slow moves still progress:
        // 0.4 shows as 0, and 0.6 as 1.
        if (_snapping) p = Round(p);
        if (_world)
            o.SetWorldPosition(p);
        else
            o.transform.localPosition = p;
    }

    Vec3 _from, _to;

  private:
    bool _world, _snapping;
};

class MoveNode final : public PositionNode {
  public:
    using PositionNode::PositionNode;

  protected:
    void Apply(float k) override {
        if (GameObject* o = object()) Place(*o, Lerp(_from, _to, k));
    }
};

class ScaleNode final : public ObjectNode {
  public:
    ScaleNode(GameObject& o, Vec3 to, double d) : ObjectNode(o, d), _to(to) {}

  protected:
    void OnBegin() override {
        if (GameObject* o = object()) _from = o->transform.localScale;
        // A relative scale is added, not multiplied: scale 2 with offset 0.5 ends at 2.5.
        if (relative) _to = _from + _to;
    }
    void Apply(float k) override {
        if (GameObject* o = object()) o->transform.localScale = Lerp(_from, _to, k);
    }

  private:
    Vec3 _from, _to;
};

class RotateNode final : public ObjectNode {
  public:
    RotateNode(GameObject& o, float to, double d) : ObjectNode(o, d), _to(to) {}

  protected:
    void OnBegin() override {
        if (GameObject* o = object()) _from = o->transform.localRotation;
        if (relative) _to = _from + _to;
    }
    void Apply(float k) override {
        // Angles blend as plain numbers, without taking the shorter way round: from 350 to 10 the
        // object turns back through 340 degrees.
        if (GameObject* o = object()) o->transform.localRotation = _from + (_to - _from) * k;
    }

  private:
    float _from = 0, _to = 0;
};

// A straight move from start to end plus `jumps` parabolic arcs of height `power` in y; the
// easing shapes the progress along the whole path.
class JumpNode final : public PositionNode {
  public:
    // Fewer than one jump counts as one, since zero would flatten the path to a plain move.
    JumpNode(GameObject& o, Vec3 to, float power, int jumps, double d, bool world, bool snapping)
        : PositionNode(o, to, d, world, snapping), _power(power), _jumps(jumps < 1 ? 1 : jumps) {}

  protected:
    void Apply(float k) override {
        GameObject* o = object();
        if (!o) return;
        Vec3 p = Lerp(_from, _to, k);
        // Clamped for the arcs only, so an overshooting ease carries the object past the end in a
        // straight line without starting another arc.
        float along = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(_jumps);
        float phase = along - std::floor(along);
        // The factor 4 makes each arc peak at exactly `power`. With power 2 and two jumps, k 0.25
        // gives phase 0.5 and a lift of 2, while k 0.5 and k 1 give phase 0, back on the straight
        // line.
        p.y += _power * 4 * phase * (1 - phase);
        Place(*o, p);
    }

  private:
    float _power;
    int _jumps;
};

// Both ends are given at creation, so there is nothing to capture in OnBegin. It sets no target,
// so an object captured by the setter does not stop the tween by dying unless it is also set as
// target or link.
class ValueNode final : public TweenNode {
  public:
    ValueNode(float from, float to, double d, std::function<void(float)> setter)
        : TweenNode(d), _from(from), _to(to), _setter(std::move(setter)) {}

  protected:
    void Apply(float k) override {
        if (_setter) _setter(_from + (_to - _from) * k);
    }

  private:
    float _from, _to;
    std::function<void(float)> _setter;
};

// Carries just time and callbacks.
class EmptyNode final : public TweenNode {
  public:
    using TweenNode::TweenNode;

  protected:
    void Apply(float) override {}
};

}  // namespace

TweenRunner& Runner() {
    return Engine::Current().Service<TweenRunner>();
}

Tween Move(GameObject& object, Vec3 to, float duration, bool snapping) {
    return Runner().Add(std::make_unique<MoveNode>(object, to, duration, true, snapping));
}

Tween LocalMove(GameObject& object, Vec3 to, float duration, bool snapping) {
    return Runner().Add(std::make_unique<MoveNode>(object, to, duration, false, snapping));
}

Tween Scale(GameObject& object, Vec3 to, float duration) {
    return Runner().Add(std::make_unique<ScaleNode>(object, to, duration));
}

Tween Scale(GameObject& object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

Tween Rotate(GameObject& object, float degrees, float duration) {
    return Runner().Add(std::make_unique<RotateNode>(object, degrees, duration));
}

Tween Jump(GameObject& object, Vec3 to, float power, int jumps, float duration, bool snapping) {
    return Runner().Add(
        std::make_unique<JumpNode>(object, to, power, jumps, duration, true, snapping));
}

Tween LocalJump(GameObject& object, Vec3 to, float power, int jumps, float duration,
                bool snapping) {
    return Runner().Add(
        std::make_unique<JumpNode>(object, to, power, jumps, duration, false, snapping));
}

Tween Value(float from, float to, float duration, std::function<void(float)> setter) {
    return Runner().Add(std::make_unique<ValueNode>(from, to, duration, std::move(setter)));
}

Tween Delayed(float seconds, std::function<void()> f) {
    // A tween of length zero is done on the first step at which the delay has passed. The birth
    // frame is skipped, so even a delay of 0 calls `f` on a later frame, not inside this call.
    return Runner()
        .Add(std::make_unique<EmptyNode>(0))
        .Delay(seconds)
        .Ease(Ease::Linear)
        .OnComplete(std::move(f));
}

Sequence NewSequence() {
    Tween t = Runner().Add(std::make_unique<SequenceNode>());
    // The runner keeps ownership of the node; the returned Sequence refers to the same one.
    return Sequence(t.node());
}

int KillTarget(const Tracked& target, bool complete) {
    return Runner().KillTarget(target, complete);
}

int KillId(std::string_view id, bool complete) {
    return Runner().KillId(TweenId(std::string(id)), complete);
}

int KillId(long long id, bool complete) {
    // Number and string ids are different variant alternatives, so 7 never matches the string "7".
    return Runner().KillId(TweenId(id), complete);
}

bool IsTweening(const Tracked& target) {
    return Runner().IsTweening(target);
}

}  // namespace engine::tween
