// The production runner: the engine as it runs for a player in a window. The device clock
// follows the machine's, so a stall, a minimised window or a suspended laptop count as the
// time they took (on the wall clock and in the real time since start-up), and a change of the
// machine's date moves it too; frames follow real time and sound plays through the audio
// device. The game reads the device clock as it stood when the frame began: it moves by each
// frame's dt (whole milliseconds, the rest carried to the next frame) and by the moves above,
// between frames, so a session recorder can write down every reading the game made. Headless runs
// and tests use testkit::Driver instead (a manual clock moved by the stepped frames, no audio
// device).
//
//   engine::Runner runner({.seed = 7});
//   RegisterScenes(runner.engine());
//   runner.engine().scenes().LoadScene("Splash");
//   while (!runner.engine().quitRequested()) runner.Frame();
//
// Tests inject a stand-in for the machine's clock (ManualClock with followFrames false) and a
// sleep that moves it, so that no test waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace engine {

class Renderer;

struct RunnerOptions {
    std::unique_ptr<Clock> clock;  // the machine's clock; default SystemClock
    // Where the wall clock starts (Unix seconds); default: the clock's own reading.
    std::optional<double> clockStart;
    // How the runner waits `seconds`; default: the thread sleeps.
    std::function<void(double seconds)> sleep;
    std::uint64_t seed = 0;          // the random generator's seed
    float frameSeconds = 1 / 60.0f;  // the shortest frame: never faster without vsync
    // The longest frame time handed to the game, so animations never leap (the device clock
    // and the real time since start-up are not held back).
    float maxFrameSeconds = 0.1f;
    float backgroundPollSeconds = 0.05f;  // how often the window is watched while minimised
    // A window whose last frame changed nothing on screen waits this long for an event
    // before the next frame (so the game's timers still run that often) instead of drawing
    // at the full rate. Only on the machine's own sleep: an injected one keeps the rate.
    float idleWaitSeconds = 0.08f;
    // At rest (no input for restAfterSeconds, the finger up), a frame that changed at most
    // restShare of the window's pixels (a cat walking, a ring turning) is followed by one no
    // sooner than restFrameSeconds; the first input brings the full rate back. Animations run
    // on the real time between frames, so they keep their speed. Only on the machine's own
    // sleep, unless restOnInjectedSleep (tests).
    float restAfterSeconds = 5;
    float restFrameSeconds = 1 / 30.0f;
    float restShare = 0.1f;
    bool restOnInjectedSleep = false;
};

class Runner {
  public:
    // Builds the engine on the machine's clock (not headless: the sound manager opens the
    // audio device).
    explicit Runner(RunnerOptions options = {});
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    Engine& engine() { return *_engine; }
    Clock& clock() { return _engine->clock(); }  // the device clock the game reads

    // One turn of the loop. In the foreground: a frame of the real time since the last one
    // (held to maxFrameSeconds), then a wait for the rest of frameSeconds, or, when the frame
    // showed nothing new, for the next window event up to idleWaitSeconds (at rest, after a
    // small change, for one up to restFrameSeconds). In the background
    // (minimised) no frame runs: only the window's events are read, then a wait of
    // backgroundPollSeconds. True when a frame ran.
    bool Frame();
    // Goes to the background, lets `seconds` of real time pass watching the window, and comes
    // back with one frame.
    void Background(double seconds);

  private:
    void Wait(double seconds);
    // Reads the machine's clock: the real time since the last reading is owed to the device
    // clock; a jump of the machine's date moves the device clock's date.
    void Measure();
    // Gives the device clock all the time it is owed (between frames).
    void CatchUp();
    // One turn in the background: the window's events are read, with the time caught up first.
    void WatchWindow();
    // Whether the player is at rest and the last frame changed only a small area.
    bool Resting(double now, const Renderer& screen) const;

    RunnerOptions _options;
    std::unique_ptr<Clock> _machine;  // the machine's clock: pacing and the time owed
    std::unique_ptr<Engine> _engine;
    ManualClock* _device = nullptr;  // the engine's clock, moved by frames and by this runner
    std::optional<double> _lastReal, _lastWall;  // the machine's clock at the last reading
    double _owed = 0;                            // real seconds not yet on the device clock
    bool _framed = false;                        // a frame ran (the first one takes frameSeconds)
    bool _machineSleep = false;                  // the thread really sleeps (no injected sleep)
    std::optional<double> _lastInput;            // machine time of the last input seen
    std::uint64_t _inputsSeen = 0;               // Input::dispatched() when last looked at
};

}  // namespace engine
