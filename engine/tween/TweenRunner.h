// The engine service that owns and steps every tween, once a frame in the Animate phase (after
// Update and routines). A tween made during a frame starts playing on the next frame, so a
// 0.3-second tween ends on the first frame by which 0.3 s have passed since it was made.
// A tween whose target or linked object is destroyed stops without running its callbacks.
// An exception thrown by a tween's callback or setter is logged and stops that tween.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"

namespace engine {
class Engine;
}

namespace engine::tween {

class TweenRunner {
  public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Takes `node` into the runner; it starts playing on the next frame.
    Tween Add(std::unique_ptr<TweenNode> node);
    // Takes a tween that has not started yet out of the runner (for a sequence); null when it
    // is unknown, already playing or part of a sequence (logged).
    std::unique_ptr<TweenNode> Adopt(TweenNode& node);

    // Stops every tween whose target is `target`, and every sequence animating it. Returns how
    // many were stopped. With `complete`, each first jumps to its end and runs OnComplete.
    int KillTarget(const Tracked& target, bool complete = false);
    // Stops every tween with the id. Returns how many were stopped.
    int KillId(const TweenId& id, bool complete = false);
    void KillAll();
    // Whether a running tween (or sequence) animates `target`.
    bool IsTweening(const Tracked& target) const;
    // Tweens playing or waiting, top-level ones only (a sequence counts once).
    std::size_t ActiveCount() const;

    // Advances every tween by one frame (the engine calls this).
    void Step(float scaledDt, float unscaledDt);

  private:
    int KillWhere(bool complete, const std::function<bool(const TweenNode&)>& match);

    Engine& _engine;
    PhaseHook _hook;
    bool _stepping = false;
    std::vector<std::unique_ptr<TweenNode>> _tweens;  // null: taken by a sequence while stepping
    std::vector<std::unique_ptr<TweenNode>> _added;   // made while stepping
};

}  // namespace engine::tween
