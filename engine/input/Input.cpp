#include "engine/input/Input.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Input::Input(Engine& engine) : engine_(engine) {
    queue_.reserve(64);
    dispatching_.reserve(64);
    hook_ =
        engine_.AddPhaseHook(FramePhase::Input, HookOrder::Input, [this](float) { Dispatch(); });
}

Input::~Input() = default;

void Input::PushPointer(PointerAction action, Vec2 canvasPoint) {
    queue_.push_back({Kind::Pointer, {action, canvasPoint}, 0});
}

void Input::PushScroll(Vec2 canvasPoint, float delta) {
    queue_.push_back({Kind::Scroll, {PointerAction::Move, canvasPoint}, delta});
}

void Input::PushEscape() {
    queue_.push_back({Kind::Escape, {}, 0});
}

void Input::PushQuit() {
    queue_.push_back({Kind::Quit, {}, 0});
}

void Input::PushPause(bool paused) {
    queue_.push_back({paused ? Kind::Pause : Kind::Resume, {}, 0});
}

int Input::AddEscapeListener(std::function<bool()> listener) {
    int id = nextListener_++;
    escape_.push_back({id, std::move(listener)});
    return id;
}

void Input::RemoveEscapeListener(int id) {
    std::erase_if(escape_, [id](const Listener& l) { return l.id == id; });
}

void Input::Dispatch() {
    if (source_) source_(*this);
    // Handlers may queue more input; that waits for the next frame.
    std::swap(queue_, dispatching_);
    for (const Queued& q : dispatching_) {
        switch (q.kind) {
            case Kind::Pointer:
                position_ = q.pointer.position;
                if (q.pointer.action == PointerAction::Down) held_ = true;
                if (q.pointer.action == PointerAction::Up) held_ = false;
                if (router_) router_->RoutePointer(q.pointer);
                break;
            case Kind::Scroll:
                if (router_) router_->RouteScroll(q.pointer.position, q.delta);
                break;
            case Kind::Escape: {
                auto listeners = escape_;  // a listener may add or remove listeners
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
                engine_.Quit();
                break;
            case Kind::Pause:
            case Kind::Resume:
                engine_.SetPaused(q.kind == Kind::Pause);
                break;
        }
    }
    dispatching_.clear();
}

}  // namespace engine
