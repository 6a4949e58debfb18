// Routines: work that resumes on later frames, written as C++20 coroutines.
//
//   Routine Blink(Ref<Image> image) {
//       co_await WaitSeconds{0.5f};          // scaled game time
//       co_await NextFrame{};
//       auto ready = [&] { return done; };
//       co_await WaitUntil(ready);           // checks ready() once a frame
//       co_await Nested(Other());            // runs a nested routine to its end
//   }
//   component.StartRoutine(Blink(image));
//
// Parameters are copied into the routine's frame; do not capture locals by reference in a
// lambda routine that outlives them. Routines are stepped by the engine once a frame (see
// Engine.h for where in the frame).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Child };
    Kind kind = Kind::NextFrame;
    double remaining = 0;         // Seconds / RealSeconds
    std::function<bool()> until;  // Until
    Routine* child = nullptr;     // Child (lives in the awaiting frame)
};

class Routine {
  public:
    struct promise_type;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return !_handle || _handle.done(); }

    // Advances the routine if what it waits for has come. `dt` and `realDt` are the frame's
    // scaled and unscaled durations; `endOfFrame` is true in the end-of-frame pass. Rethrows an
    // exception that escaped the routine's body. Returns true when the routine has finished.
    bool Step(double dt, double realDt, bool endOfFrame);
    // Runs the routine up to its first wait.
    bool Begin();

  private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    bool Resume();

    std::coroutine_handle<promise_type> _handle;
};

// An awaiter that owns nothing. Every co_await goes through promise_type::await_transform.
// g++ 12 mishandles temporaries that own resources inside a co_await expression when a
// suspended frame is destroyed (they are destroyed twice), so the awaitables own nothing:
// WaitUntil refers to a named condition of the routine, Nested hands its child over at once.
struct PlainAwaiter {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct NextFrame;
struct WaitSeconds;
struct WaitRealSeconds;
struct EndOfFrame;
struct WaitUntil;
struct Nested;

struct Routine::promise_type {
    // Declared so that the promise is no aggregate: a coroutine's parameters must never be
    // taken as initialisers of its members.
    promise_type() {}

    RoutineWait wait;
    std::exception_ptr error;
    Routine child;  // the nested routine being awaited

    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    PlainAwaiter await_transform(const NextFrame&);
    PlainAwaiter await_transform(const WaitSeconds& w);
    PlainAwaiter await_transform(const WaitRealSeconds& w);
    PlainAwaiter await_transform(const EndOfFrame&);
    PlainAwaiter await_transform(const WaitUntil&);
    PlainAwaiter await_transform(const Nested&);
    // Write co_await Nested(routine): a Routine operand would be destroyed twice.
    PlainAwaiter await_transform(Routine&&) = delete;
};

// Awaitables.
struct NextFrame {};

// Waits `seconds` of scaled game time: resumes on the first frame by which they have passed.
struct WaitSeconds {
    double seconds = 0;
};

// Waits `seconds` of unscaled time.
struct WaitRealSeconds {
    double seconds = 0;
};

// Waits for the end of the current frame (after rendering).
struct EndOfFrame {};

namespace detail {
// The child the next co_await Nested hands to its promise (main thread).
inline thread_local Routine pendingChild;
}  // namespace detail

// Waits until `condition()` is true; it is checked once a frame, first on the next frame.
// `condition` is a named callable of the routine (a local lambda), which outlives the wait.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F& condition)
        : check([](void* f) { return static_cast<bool>((*static_cast<F*>(f))()); }),
          target(&condition) {}
    bool (*check)(void*);
    void* target;
};

// Runs `child` as a nested routine to its end (at once if it ends at once).
// Use only directly in a co_await.
struct Nested {
    explicit Nested(Routine child) { detail::pendingChild = std::move(child); }
};

inline PlainAwaiter Routine::promise_type::await_transform(const NextFrame&) {
    wait = RoutineWait{RoutineWait::Kind::NextFrame};
    return {};
}
inline PlainAwaiter Routine::promise_type::await_transform(const WaitSeconds& w) {
    wait = RoutineWait{RoutineWait::Kind::Seconds, w.seconds};
    return {};
}
inline PlainAwaiter Routine::promise_type::await_transform(const WaitRealSeconds& w) {
    wait = RoutineWait{RoutineWait::Kind::RealSeconds, w.seconds};
    return {};
}
inline PlainAwaiter Routine::promise_type::await_transform(const EndOfFrame&) {
    wait = RoutineWait{RoutineWait::Kind::EndOfFrame};
    return {};
}
inline PlainAwaiter Routine::promise_type::await_transform(const WaitUntil& w) {
    wait = RoutineWait{RoutineWait::Kind::Until, 0,
                       [check = w.check, target = w.target] { return check(target); }};
    return {};
}
inline PlainAwaiter Routine::promise_type::await_transform(const Nested&) {
    child = std::move(detail::pendingChild);
    if (child.Begin()) {
        child = Routine();
        wait = RoutineWait{};
        return {true};
    }
    wait = RoutineWait{RoutineWait::Kind::Child, 0, {}, &child};
    return {};
}

// Names a running routine. Zero stands for none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
