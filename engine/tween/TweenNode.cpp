/*
 * Turns an absolute time into a loop index and an eased fraction, then hands the result to the
 * subclass's Apply. Goto keeps no clock: the caller passes the total time played, and the node
 * remembers its loop and whether the playhead is before, inside or after the tween. Callbacks may
 * kill the tween, so Goto checks Dead again after onStart and after a loop change.
 */
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <limits>

namespace engine::tween {
namespace {

// Frame times are summed in float steps; a tween that is this close to its end has ended.
constexpr double kEpsilon = 1e-5;

bool SetButDead(const std::shared_ptr<LifeToken>& token) {
    return token && !token->alive;
}

}  // namespace

double TweenNode::TotalDuration() const {
    // A zero-length tween ends at once even with endless loops, so its total is the delay alone.
    if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
    return delay + duration * (loops < 1 ? 1 : loops);
}

bool TweenNode::LifetimeOver() const {
    return SetButDead(target.token()) || SetButDead(link.token());
}

bool TweenNode::Goto(double time) {
    if (Dead()) return true;
    double local = time - delay;
    if (local < 0) {
        if (_begun && _state != State::Before) Apply(Evaluate(ease, 0));
        _state = State::Before;
        return false;
    }
    if (!_begun) {
        _begun = true;
        OnBegin();
        if (onStart) onStart();
        if (Dead()) return true;
    }

    bool done = false;
    long long loop = 0;
    double fraction = 1;
    if (duration <= 0) {
        done = true;
    } else {
        double total = loops < 0 ? std::numeric_limits<double>::infinity()
                                 : duration * (loops < 1 ? 1 : loops);
        if (local >= total - kEpsilon) {
            done = true;
            loop = (loops < 1 ? 1 : loops) - 1;
        } else {
            loop = static_cast<long long>(std::floor(local / duration));
            // With duration 2 and local 5, loop is 2 and fraction 0.5.
            fraction = (local - static_cast<double>(loop) * duration) / duration;
            fraction = std::min(1.0, std::max(0.0, fraction));
        }
    }
    if (done && _state == State::After) return true;  // already at the end

    if (loop != _loop) {
        OnLoopChange(_loop, loop);
        _loop = loop;
        if (Dead()) return true;
    }
    // A yoyo of two loops ends in loop 1, so its final fraction 1 becomes 0 and it finishes on the
    // start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    // Set before the callbacks, so finished() already holds inside onComplete.
    _state = done ? State::After : State::Inside;
    Apply(Evaluate(ease, static_cast<float>(fraction)));
    if (onUpdate) onUpdate();
    if (done && !Dead() && onComplete) onComplete();
    return done;
}

void TweenNode::Rewind() {
    // _begun stays set, so a replay neither captures the start values again nor repeats onStart.
    if (_begun && _state != State::Before) RewindValues();
    _loop = 0;
    _state = State::Before;
}

}  // namespace engine::tween
