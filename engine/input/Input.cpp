/*
 * Collects input in a queue and hands it out once a frame, from a hook in the engine's Input
 * phase. The Push functions only append; Dispatch polls the source, takes the whole queue and, for
 * each event in order, informs the session listener and then acts on it. Pointer and scroll events
 * go to the router, escape to its listeners, quit and pause to the engine.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Input::Input(Engine& engine) : _engine(engine) {
    _queue.reserve(64);
    _dispatching.reserve(64);
    // The hook captures this, so the object must stay at its address for as long as the hook is
    // registered.
    _hook =
        _engine.AddPhaseHook(FramePhase::Input, HookOrder::Input, [this](float) { Dispatch(); });
}

Input::~Input() = default;

void Input::PushPointer(PointerAction action, Vec2 canvasPoint) {
    _queue.push_back({Kind::Pointer, {action, canvasPoint}, 0});
}

void Input::PushScroll(Vec2 canvasPoint, float delta) {
    // Move is only a filler here: Dispatch reads just the position and delta of a scroll.
    _queue.push_back({Kind::Scroll, {PointerAction::Move, canvasPoint}, delta});
}

void Input::PushEscape() {
    _queue.push_back({Kind::Escape, {}, 0});
}

void Input::PushQuit() {
    _queue.push_back({Kind::Quit, {}, 0});
}

void Input::PushPause(bool paused) {
    _queue.push_back({paused ? Kind::Pause : Kind::Resume, {}, 0});
}

// Goes through the same Push functions as live input, so a record takes its place in the queue and
// acts at the next dispatch rather than at once.
void Input::Push(const InputRecord& input) {
    switch (input.kind) {
        case InputRecord::Kind::Pointer:
            PushPointer(input.pointer.action, input.pointer.position);
            break;
        case InputRecord::Kind::Scroll:
            PushScroll(input.pointer.position, input.delta);
            break;
        case InputRecord::Kind::Escape:
            PushEscape();
            break;
        case InputRecord::Kind::Quit:
            PushQuit();
            break;
    }
}

// Translates a queued event into the record a session listener receives, the reverse of Push;
// nullopt means the listener is not called.
std::optional<InputRecord> Input::Heard(const Queued& q) {
    switch (q.kind) {
        case Kind::Pointer:
            return InputRecord{InputRecord::Kind::Pointer, q.pointer, 0};
        case Kind::Scroll:
            return InputRecord{InputRecord::Kind::Scroll, q.pointer, q.delta};
        case Kind::Escape:
            return InputRecord{InputRecord::Kind::Escape, {}, 0};
        case Kind::Quit:
            return InputRecord{InputRecord::Kind::Quit, {}, 0};
        case Kind::Pause:
        case Kind::Resume:
            break;  // the engine tells of the pause itself (Engine::SetPaused)
    }
    return std::nullopt;
}

void Input::Poll() {
    if (_source) _source(*this);
}

// Ids count upwards and are not reused, so removing one that is already gone does nothing.
int Input::AddEscapeListener(std::function<bool()> listener) {
    int id = _nextListener++;
    _escape.push_back({id, std::move(listener)});
    return id;
}

void Input::RemoveEscapeListener(int id) {
    std::erase_if(_escape, [id](const Listener& l) { return l.id == id; });
}

void Input::Dispatch() {
    // Polling comes before the swap, so whatever the source pushes now is handled in this same
    // frame.
    Poll();
    // Handlers may queue more input; that waits for the next frame.
    std::swap(_queue, _dispatching);
    for (const Queued& q : _dispatching) {
        ++_dispatched;
        // The listener hears of an event before it takes effect, so anything the event sets off
        // comes after it.
        if (SessionListener* listener = _engine.sessionListener())
            if (auto heard = Heard(q)) listener->OnInput(*heard, _engine.inFrame());
        switch (q.kind) {
            case Kind::Pointer:
                // Position and held state are updated before routing, and even without a router,
                // so handlers that ask see the state after this event.
                _position = q.pointer.position;
                if (q.pointer.action == PointerAction::Down) _held = true;
                if (q.pointer.action == PointerAction::Up) _held = false;
                if (_router) _router->RoutePointer(q.pointer);
                break;
            case Kind::Scroll:
                if (_router) _router->RouteScroll(q.pointer.position, q.delta);
                break;
            case Kind::Escape: {
                auto listeners = _escape;  // a listener may add or remove listeners
                // The newest listener is asked first, and the first to return true ends the
                // search. One that throws is logged and counts as not having handled the key. As
                // this walks a copy, a listener removed during this press is still asked.
                for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
                    bool handled = false;
                    try {
                        handled = it->fn && it->fn();
                    } catch (const std::exception& e) {
                        log::Exception(e);
                    }
                    if (handled) break;
                }
                break;
            }
            case Kind::Quit:
                _engine.Quit();
                break;
            case Kind::Pause:
            case Kind::Resume:
                _engine.SetPaused(q.kind == Kind::Pause);
                break;
        }
    }
    // The buffer must be empty before the next swap makes it the queue, or these events would be
    // handled again. Clearing keeps its capacity for reuse.
    _dispatching.clear();
}

}  // namespace engine
