// Work the engine runs every frame in one phase of its frame (FramePhase), in a declared order:
// within a phase, hooks run by ascending order number, and hooks of equal number in the order
// they were added. A hook added while its phase runs first runs at the end of that pass.
//
//   PhaseHook _hook = engine.AddPhaseHook(FramePhase::Animate, HookOrder::Tweens,
//                                         [this](float dt) { Step(dt); });
//
// The handle removes its hook when it goes out of scope (or on Reset); it moves, it does not
// copy. Do not keep a handle past its engine: the engine's services own theirs.
#pragma once

namespace engine {

class Engine;

enum class FramePhase { Input, Animate, Render };

// The order numbers of the engine's own hooks, lowest first within each phase.
namespace HookOrder {
// Input phase: the worker threads' answers due in this frame are handed over (WorkerAnswers),
// pointer events are dispatched on what the last frame showed, then the animations take their
// poses off again, so Update sees the unposed objects.
constexpr int WorkerAnswers = -10;
constexpr int Input = 0;
constexpr int AnimationRestore = 10;
// Animate phase: tweens, then the animation poses on top of what the tweens set, then the
// objects due back to their pools, then the sound voices and fades.
constexpr int Tweens = 0;
constexpr int Animations = 10;
constexpr int Pools = 20;
constexpr int Sound = 30;
// Render phase.
constexpr int Display = 0;
}  // namespace HookOrder

class PhaseHook {
  public:
    PhaseHook() = default;  // no hook
    PhaseHook(PhaseHook&& other) noexcept;
    PhaseHook& operator=(PhaseHook&& other) noexcept;
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;
    ~PhaseHook() { Reset(); }

    // Removes the hook now (a hook removed while its phase runs is not called again).
    void Reset();
    explicit operator bool() const { return _engine != nullptr; }

  private:
    friend class Engine;
    PhaseHook(Engine& engine, int id) : _engine(&engine), _id(id) {}

    Engine* _engine = nullptr;
    int _id = 0;
};

}  // namespace engine
