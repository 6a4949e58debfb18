// One run of the game: the engine with the game's scenes, driven by a script or a frame count.
// Headless, the test driver steps frames at a fixed dt on a manual clock, silently. Otherwise
// the game runs on the production runner in a window (the mouse is the finger, closing the
// window quits): the device clock follows the machine's, frames follow real time (paced by vsync
// and never faster than one per dt) and sound plays through the audio device. With --record,
// everything that reaches the game is written down as a script that replays the run exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/RecordHeader.h"
#include "app/Script.h"
#include "app/SessionRecorder.h"
#include "engine/Runner.h"
#include "engine/testing/Driver.h"
#include "engine/testing/Screen.h"

namespace App {

// The game window could not be opened (no display, no video driver).
class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    // Sets up the save folder and the log file, opens the window unless headless (throws
    // WindowError when it cannot) and boots the first scene. `machine` is what the window's
    // runner reads the time from and how it waits (default: the machine; tests pass a stand-in
    // clock and a sleep that moves it); headless runs ignore it.
    Session(const Options& options, std::ostream& out, engine::RunnerOptions machine = {});
    ~Session();

    engine::Engine& engine() { return _runner ? _runner->engine() : _driver->engine(); }
    const std::filesystem::path& saveDir() const { return _saveDir; }

    // Script operations.
    // Frames until `seconds` passed: of dt frames headless, of real time in a window.
    void Wait(double seconds);
    void MoveClock(double seconds);  // the device clock only (the user changes the date)
    // Pause, `seconds` pass (at once headless, really in a window), resume.
    void Background(double seconds);
    void PrintState();  // one JSON line on the output
    void RequestQuit() { _quit = true; }
    // The finger, at canvas points (origin top-left, y down, 720 x 1280).
    void Tap(float x, float y);
    void Drag(float x1, float y1, float x2, float y2);
    // The back button (Esc): it closes the top popup, else leaves the board for the hall.
    void Back();
    // Taps the object at `path` (names from the root); throws std::runtime_error saying why
    // when it is missing, inactive, off screen or covered.
    void TapObject(const std::string& path);
    // Saves the screen (720 x 1280) as `fileName` (a checked plain name) in the screenshot
    // folder; returns the file's path. In a window, the window's last frame is saved beside
    // it too, as "<name>-window.png".
    std::filesystem::path Screenshot(const std::string& fileName);
    const std::filesystem::path& screenshotDir() const { return _screenshotDir; }
    bool windowed() const { return !_options.headless; }

    // A record's operations (window-less only; throw std::runtime_error in a window).
    void StepFrame(float dt);     // one frame of `dt`
    void Elapse(double seconds);  // the device's time runs on (wall and real time)
    // Queue an input (a pause or its end) for the next frame; DispatchInput dispatches the
    // queue now, between frames.
    void Queue(const engine::InputRecord& input);
    void QueuePause(bool paused);
    void DispatchInput();

    // Steps one frame (in a window: one turn of the runner, paced in real time).
    void Frame();
    bool finished() const;
    std::int64_t frames() const { return _frames; }

    // Runs the script (or, without one, frames until --frames, quit or the window closes),
    // then ends the run: the components hear the quit and a pending save is written. A
    // command that fails while running throws ScriptError naming its line.
    void Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands);

  private:
    void Finish();
    void OpenWindow(engine::RunnerOptions machine);
    void StartRecording(std::uint64_t seed, const std::vector<StartingSave>& saves);
    engine::testkit::Driver& driver(const char* what);
    engine::testkit::Screen& screen() { return _driver ? *_driver : *_windowScreen; }

    Options _options;
    std::ostream& _out;
    std::filesystem::path _saveDir;
    std::filesystem::path _screenshotDir;
    // --record; declared before the engine's owners so that it outlives the engine.
    std::unique_ptr<SessionRecorder> _recorder;
    std::unique_ptr<engine::testkit::Driver> _driver;  // headless
    std::unique_ptr<engine::Runner> _runner;           // in a window
    std::unique_ptr<engine::testkit::Screen> _windowScreen;
    std::int64_t _frames = 0;
    bool _quit = false;
};

}  // namespace App
