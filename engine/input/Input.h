// The input queue of an engine (a service: engine.Service<Input>()). Pointer samples, wheel
// turns, Esc and the window's close button arrive here, from the window backend or injected
// by tests and scripts, and are dispatched in the frame's Input phase: pointer samples to the
// router (the UI event system), Esc to the escape listeners, close to Engine::Quit, minimise and
// restore to Engine::SetPaused.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/SessionListener.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class Engine;

// Receives pointer samples in the Input phase (the UI event system implements it).
class IPointerRouter {
  public:
    virtual ~IPointerRouter() = default;
    virtual void RoutePointer(const PointerInput& input) = 0;
    virtual void RouteScroll(Vec2 position, float delta) = 0;
};

class Input {
  public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Queues a finger sample at a canvas point, dispatched in the next Input phase.
    void PushPointer(PointerAction action, Vec2 canvasPoint);
    // Queues a wheel turn (notches, positive away from the user) at a canvas point.
    void PushScroll(Vec2 canvasPoint, float delta);
    // Queues an Esc key press (Android's back button).
    void PushEscape();
    // Queues the window's close button.
    void PushQuit();
    // Queues the application going to the background (the window is minimised: true) or coming
    // back (false); dispatched as Engine::SetPaused.
    void PushPause(bool paused);
    // Queues an input as a session recorder heard it (a replay plays it back).
    void Push(const InputRecord& input);

    // Esc listeners run newest first until one returns true (handled). Returns an id.
    int AddEscapeListener(std::function<bool()> listener);
    void RemoveEscapeListener(int id);

    // The router of pointer samples (null: samples are dropped).
    void SetRouter(IPointerRouter* router) { _router = router; }
    // Polled at the start of each Input phase to fill the queue (the window's events).
    void SetSource(std::function<void(Input&)> source) { _source = std::move(source); }

    // Whether the finger is down, and where it was last seen (canvas point).
    bool pointerHeld() const { return _held; }
    Vec2 pointerPosition() const { return _position; }

    // Events queued and not dispatched yet.
    bool pending() const { return !_queue.empty(); }
    // Events dispatched since the queue was made (the runner tells a player at rest by it).
    std::uint64_t dispatched() const { return _dispatched; }

    // Polls the source (the window's events) into the queue.
    void Poll();
    // Polls the source and dispatches every queued event (the Input phase calls this).
    void Dispatch();

  private:
    enum class Kind { Pointer, Scroll, Escape, Quit, Pause, Resume };
    struct Queued {
        Kind kind;
        PointerInput pointer;
        float delta = 0;
    };
    // What a session recorder hears of a dispatched event.
    static std::optional<InputRecord> Heard(const Queued& q);
    struct Listener {
        int id;
        std::function<bool()> fn;
    };

    Engine& _engine;
    PhaseHook _hook;
    IPointerRouter* _router = nullptr;
    std::function<void(Input&)> _source;
    std::vector<Queued> _queue, _dispatching;
    std::vector<Listener> _escape;
    int _nextListener = 1;
    bool _held = false;
    std::uint64_t _dispatched = 0;
    Vec2 _position;
};

}  // namespace engine
