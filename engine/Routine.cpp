/*
 * Drives a coroutine from frame to frame. Begin runs the body to its first wait; Step then tests
 * the wait stored in the promise and, once it is met, lets Resume run the body to its next wait or
 * its end.
 */
#include "engine/Routine.h"

namespace engine {

bool Routine::Resume() {
    _handle.resume();
    if (auto error = _handle.promise().error) {
        // Cleared so that the exception is thrown once; the local copy keeps it alive.
        _handle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return _handle.done();
}

bool Routine::Begin() {
    if (done()) return true;
    return Resume();
}

bool Routine::Step(double dt, double realDt, bool endOfFrame) {
    if (done()) return true;
    auto& wait = _handle.promise().wait;
    using Kind = RoutineWait::Kind;
    if (endOfFrame != (wait.kind == Kind::EndOfFrame)) {
        // The end-of-frame pass only resumes end-of-frame waits; a child may still hold one.
        if (wait.kind != Kind::Child) return false;
    }
    switch (wait.kind) {
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            break;
        case Kind::Seconds:
            wait.remaining -= dt;
            // The tolerance absorbs rounding from repeated subtraction. A wait of 0.05 with dt
            // 0.016 leaves 0.034, 0.018, 0.002, then -0.014, so the fourth step resumes.
            if (wait.remaining > 1e-9) return false;
            break;
        case Kind::RealSeconds:
            wait.remaining -= realDt;
            if (wait.remaining > 1e-9) return false;
            break;
        case Kind::Until:
            if (!wait.until || !wait.until()) return false;
            break;
        case Kind::Child:
            if (!wait.child->Step(dt, realDt, endOfFrame)) return false;
            // Destroys the finished child's frame before the body goes on.
            _handle.promise().child = Routine();
            break;
    }
    // Must come before Resume, since the body's next co_await stores its own wait there.
    wait = RoutineWait{};
    return Resume();
}

}  // namespace engine
