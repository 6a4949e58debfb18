// The playhead of one tween: duration, delay, loops, easing, id, target and callbacks, and the
// position-based stepping shared by every kind of tween and by sequences. Game code does not
// use this class directly; it gets a Tween or Sequence handle from the factories in Tweens.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // odd loops play backwards (back and forth)
};

// A tween's id: none, a number or a string. Ids group tweens for KillId.
using TweenId = std::variant<std::monostate, long long, std::string>;

class TweenNode : public Tracked {
  public:
    explicit TweenNode(double duration) : duration(duration < 0 ? 0 : duration) {}
    ~TweenNode() override = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    double duration = 0;  // seconds of one loop
    double delay = 0;     // seconds before the first loop starts
    int loops = 1;        // number of loops; -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;  // steps with unscaled frame time (ignores the time scale)
    bool relative = false;  // the end value is an offset from the start value
    bool paused = false;
    TweenId id;
    Ref<Tracked> target;   // what the tween animates (for KillTarget); its death stops the tween
    Ref<GameObject> link;  // another object whose death stops the tween
    std::function<void()> onStart, onUpdate, onComplete;

    // Seconds from creation to the end: delay plus every loop; infinity for endless loops.
    double TotalDuration() const;
    // Moves the playhead to `time` seconds after creation (delay included), applies the value
    // and runs the callbacks that are due. Returns true once the tween has played to its end.
    bool Goto(double time);
    // Puts the playhead back before the start and restores the start values, without running
    // callbacks (for loops of an enclosing sequence).
    void Rewind();

    // The target or the linked object was set and has been destroyed.
    bool LifetimeOver() const;
    // Whether this tween (or, for a sequence, one of its tweens) animates `object`.
    virtual bool Animates(const Tracked& object) const { return target.Get() == &object; }
    bool killed() const { return _killed; }
    bool finished() const { return _state == State::After; }
    bool begun() const { return _begun; }
    void MarkKilled() { _killed = true; }

    // Runner bookkeeping.
    double elapsed = 0;            // seconds played (top-level tweens)
    std::uint64_t birthFrame = 0;  // frame during which the tween was made
    bool nested = false;           // owned by a sequence

  protected:
    // Captures the start values; runs once, when the delay has passed.
    virtual void OnBegin() {}
    // Applies the eased progress `k` of the current loop (0 start, 1 end; may overshoot).
    virtual void Apply(float k) = 0;
    // The playhead moved from loop `from` into loop `to` (sequences finish and rewind their
    // children there).
    virtual void OnLoopChange(long long /*from*/, long long /*to*/) {}
    // Restores the start values for Rewind.
    virtual void RewindValues() { Apply(Evaluate(ease, 0)); }

  private:
    enum class State { Before, Inside, After };
    bool Dead() const { return _killed || LifetimeOver(); }

    State _state = State::Before;
    bool _begun = false;
    bool _killed = false;
    long long _loop = 0;
};

}  // namespace engine::tween
