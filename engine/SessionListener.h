// What a session's recorder hears from the engine (Engine::SetSessionListener): each frame's
// dt as the frame starts, each input as it is dispatched, each change of the pause and each
// move of the device clock that is not a frame's. The calls come in the order things happen,
// so writing them down in that order and playing them back gives the same run.
#pragma once

#include "engine/Clock.h"
#include "engine/input/PointerEvent.h"

namespace engine {

// One dispatched input (the pause and its end come as OnPause instead).
struct InputRecord {
    enum class Kind { Pointer, Scroll, Escape, Quit };
    Kind kind = Kind::Pointer;
    PointerInput pointer;  // Pointer: the sample; Scroll: the point under the wheel
    float delta = 0;       // Scroll: notches
};

class SessionListener {
  public:
    virtual ~SessionListener() = default;
    virtual void OnFrame(float dt) = 0;
    // `inFrame`: dispatched in a frame's Input phase (false: between frames, as while the
    // window is minimised).
    virtual void OnInput(const InputRecord& input, bool inFrame) = 0;
    virtual void OnPause(bool paused, bool inFrame) = 0;
    virtual void OnClockMove(ClockMove move, double seconds) = 0;
    // `count` answers of worker threads were handed to the main thread at the start of this
    // frame (engine/WorkerAnswers.h).
    virtual void OnWorkerAnswers(int /*count*/) {}
};

}  // namespace engine
