// One run of the game: the engine with the game's scenes, stepped headless at a fixed dt (or
// paced in real time), driven by a script or a frame count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "engine/testing/Driver.h"

namespace App {

class Session {
public:
    // Sets up the save folder and the log file and boots the first scene.
    Session(const Options& options, std::ostream& out);
    ~Session();

    engine::Engine& engine() { return driver_->engine(); }
    engine::testkit::Driver& driver() { return *driver_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }

    // Script operations.
    void Wait(double seconds);          // frames of dt until that much time passed
    void MoveClock(double seconds);     // the device clock only
    void Background(double seconds);    // pause, the time passes, resume
    void PrintState();                  // one JSON line on the output
    void RequestQuit() { quit_ = true; }

    // Steps one frame (paced in real time when not headless).
    void Frame();
    bool finished() const;
    std::int64_t frames() const { return frames_; }

    // Runs the script (or, without one, frames until --frames or quit). A command that fails
    // while running throws ScriptError naming its line.
    void Run(const std::vector<ScriptLine>& script, const ScriptCommands& commands);

private:
    Options options_;
    std::ostream& out_;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::testkit::Driver> driver_;
    std::int64_t frames_ = 0;
    bool quit_ = false;
};

}  // namespace App
