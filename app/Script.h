// Scripts: one command a line, run in order between frames. Blank lines and lines starting
// with '#' are skipped. The whole file is checked before anything runs, so a bad line stops
// the run with its number and what is wrong, and nothing half-runs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

class Session;

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    int number = 0;
    std::string name;
    std::vector<std::string> args;
};

// A command: its usage text, a check of its arguments (throws std::invalid_argument with the
// reason) and what it does in a session.
struct ScriptCommand {
    std::string usage;
    std::function<void(const ScriptLine&)> check;
    std::function<void(Session&, const ScriptLine&)> run;
    bool afterQuit = false;  // still runs once the game has quit (a record's last check)
};

class ScriptCommands {
  public:
    // The built-in commands, for frames of `frameSeconds` (the run's --dt; a wait may last at
    // most 2^31 - 1 frames). Without it, the default frame length.
    static ScriptCommands Default(float frameSeconds);
    static ScriptCommands Default();
    void Add(const std::string& name, ScriptCommand command) {
        _commands[name] = std::move(command);
    }
    const ScriptCommand* Find(const std::string& name) const;
    std::string Names() const;

  private:
    std::map<std::string, ScriptCommand> _commands;
};

// Checks one line: a known command with sound arguments; throws ScriptError naming the line.
void CheckScriptLine(const ScriptLine& line, const std::string& file,
                     const ScriptCommands& commands);
// Parses and checks a script; `file` names it in messages ("demo.txt:3: ...").
std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file,
                                    const ScriptCommands& commands);
std::vector<ScriptLine> LoadScript(const std::filesystem::path& path,
                                   const ScriptCommands& commands);

// Argument helpers for checks (throw std::invalid_argument naming the argument).
double ScriptNumber(const std::string& text, const char* what);
// Seconds the clock moves by: a number within what a clock can read (±kLatestClockSeconds).
double ClockMove(const std::string& text);
void ExpectArgs(const ScriptLine& line, std::size_t count, const char* usage);
// A canvas coordinate: a number from 0 to `size` (720 across, 1280 down).
float CanvasCoordinate(const std::string& text, const char* what, float size);
// A screenshot's file name: letters, digits, '_', '-' and '.', not starting with '.', at most
// 100 characters, so it can only name a file inside the screenshot folder. ".png" is added
// when missing.
std::string ScreenshotFileName(const std::string& name);
// The scene path of tap-object: its words joined by single spaces (names may hold spaces).
std::string ObjectPath(const ScriptLine& line);

// The board's commands (tap-cell, drag-cell), defined beside the board's script support.
void AddBoardCommands(ScriptCommands& commands);
// The bag's commands (drag-to-bag, drag-from-bag), in app/BagScriptCommands.cpp.
void AddBagCommands(ScriptCommands& commands);
// The map's commands (tap-quest, view), defined in app/MapScriptCommands.cpp.
void AddMapCommands(ScriptCommands& commands);
// A session record's commands (frames, press, ..., expect and the header's), in
// app/RecordScriptCommands.cpp.
void AddRecordCommands(ScriptCommands& commands);

}  // namespace App
