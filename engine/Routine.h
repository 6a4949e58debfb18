// Routines: work that resumes on later frames, written as C++20 coroutines.
//
//   Routine Blink(Ref<Image> image) {
//       co_await WaitSeconds{0.5f};          // scaled game time
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Other();                    // runs a nested routine to its end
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
    double remaining = 0;          // Seconds / RealSeconds
    std::function<bool()> until;   // Until
    Routine* child = nullptr;      // Child (lives in the awaiting frame)
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Advances the routine if what it waits for has come. `dt` and `realDt` are the frame's
    // scaled and unscaled durations; `endOfFrame` is true in the end-of-frame pass. Rethrows an
    // exception that escaped the routine's body. Returns true when the routine has finished.
    bool Step(double dt, double realDt, bool endOfFrame);
    // Runs the routine up to its first wait.
    bool Begin();

    // co_await a Routine runs it as a child to its end.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        auto& w = awaiting.promise().wait;
        w = RoutineWait{RoutineWait::Kind::Child, 0, {}, this};
        if (!Begin()) return true;
        w = RoutineWait{};
        return false;  // the child finished at once: go on without waiting a frame
    }
    void await_resume() const {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    bool Resume();

    std::coroutine_handle<promise_type> handle_;
};

// Awaitables. Each stores what the routine waits for in its promise.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame};
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time: resumes on the first frame by which they have passed.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of unscaled time.
struct WaitRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait{RoutineWait::Kind::RealSeconds, seconds};
    }
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame (after rendering).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame};
    }
    void await_resume() const noexcept {}
};

// Waits until `condition` is true; it is checked once a frame, first on the next frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, condition};
    }
    void await_resume() const noexcept {}
};

// Names a running routine. Zero stands for none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
