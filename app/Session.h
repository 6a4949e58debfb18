// One run of the game: the engine with the game's scenes, driven by a script or a frame count.
// Headless, frames are stepped at a fixed dt. Otherwise the game shows in a window (the mouse
// is the finger, closing the window quits) and frames follow real time, paced by vsync and
// never faster than one per dt.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "engine/testing/Driver.h"

namespace App {

// The game window could not be opened (no display, no video driver).
class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    // Sets up the save folder and the log file, opens the window unless headless (throws
    // WindowError when it cannot) and boots the first scene.
    Session(const Options& options, std::ostream& out);
    ~Session();

    engine::Engine& engine() { return driver_->engine(); }
    engine::testkit::Driver& driver() { return *driver_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }

    // Script operations.
    void Wait(double seconds);        // frames of dt until that much time passed
    void MoveClock(double seconds);   // the device clock only
    void Background(double seconds);  // pause, the time passes, resume
    void PrintState();                // one JSON line on the output
    void RequestQuit() { quit_ = true; }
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
    const std::filesystem::path& screenshotDir() const { return screenshotDir_; }
    bool windowed() const { return !options_.headless; }

    // Steps one frame (paced in real time when not headless).
    void Frame();
    bool finished() const;
    std::int64_t frames() const { return frames_; }

    // Runs the script (or, without one, frames until --frames, quit or the window closes),
    // then ends the run: the components hear the quit and a pending save is written. A
    // command that fails while running throws ScriptError naming its line.
    void Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands);

  private:
    void Finish();

    Options options_;
    std::ostream& out_;
    std::filesystem::path saveDir_;
    std::filesystem::path screenshotDir_;
    std::unique_ptr<engine::testkit::Driver> driver_;
    std::chrono::steady_clock::time_point lastFrame_{};
    std::int64_t frames_ = 0;
    bool quit_ = false;
};

}  // namespace App
