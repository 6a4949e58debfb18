/*
 * Turns script text into checked lines and builds the table of commands they may use. ParseScript
 * splits the text, skips blank lines and comments, and passes each remaining line to
 * CheckScriptLine, which finds the command by name and runs its check. A check throws
 * std::invalid_argument, which comes out as a ScriptError with file and line number. Since the
 * whole script is checked before ParseScript returns, a bad last line stops it before the first
 * command runs. The run handlers read the same words again and rely on the check having passed.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/CommandLine.h"
#include "app/Numbers.h"
#include "app/RecordHeader.h"
#include "app/Session.h"
#include "engine/Clock.h"
#include "engine/RegularFile.h"
#include "engine/Vec.h"
#include "engine/render/Viewport.h"

namespace App {

double ScriptNumber(const std::string& text, const char* what) {
    auto v = ParseFiniteNumber(text);
    if (!v)
        throw std::invalid_argument(std::string(what) + " must be a number, got \"" + text + "\"");
    return *v;
}

// Returns the move with its sign. The limit holds in both directions, and commands that only go
// forward test the sign themselves.
double ClockMove(const std::string& text) {
    double v = ScriptNumber(text, "SECONDS");
    if (std::abs(v) > engine::kLatestClockSeconds)
        throw std::invalid_argument(
            "SECONDS must be within " +
            std::to_string(static_cast<std::int64_t>(engine::kLatestClockSeconds)) +
            " (a clock reads from 1970 to 9999), got " + text);
    return v;
}

void ExpectArgs(const ScriptLine& line, std::size_t count, const char* usage) {
    if (line.args.size() != count) throw std::invalid_argument("expected " + std::string(usage));
}

float CanvasCoordinate(const std::string& text, const char* what, float size) {
    double v = ScriptNumber(text, what);
    // Both edges are allowed. The test is made on the double, before narrowing to float.
    if (v < 0 || v > size)
        throw std::invalid_argument(std::string(what) + " must be on the canvas (0 to " +
                                    std::to_string(static_cast<int>(size)) + "), got " + text);
    return static_cast<float>(v);
}

// Gives the file name to write: "shot" becomes "shot.png", "shot.png" stays, and "shot.PNG"
// becomes "shot.PNG.png" because the ending is compared with its case. The limit of 100 is on the
// name as given, so the result can reach 104.
std::string ScreenshotFileName(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("NAME is empty");
    if (name.size() > 100) throw std::invalid_argument("NAME is longer than 100 characters");
    // Taken as unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (unsigned char ch : name)
        if (!std::isalnum(ch) && ch != '_' && ch != '-' && ch != '.')
            throw std::invalid_argument("NAME \"" + name +
                                        "\" may hold only letters, digits, '_', '-' and '.' "
                                        "(a plain file name, no folders)");
    if (name[0] == '.')
        throw std::invalid_argument("NAME \"" + name + "\" must not start with '.'");
    if (name.find("..") != std::string::npos)
        throw std::invalid_argument("NAME \"" + name + "\" must not hold \"..\"");
    auto ends = [&](const char* suffix) {
        std::string s(suffix);
        // The sizes are compared first: for a name shorter than the suffix the unsigned
        // subtraction would wrap round.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return ends(".png") ? name : name + ".png";
}

// Lets a path contain spaces without quotes: the words are joined again with one space each.
// Several spaces in a row in the script therefore become one.
std::string ObjectPath(const ScriptLine& line) {
    std::string path;
    for (const auto& word : line.args)
        path += (path.empty() ? "" : " ") + word;
    return path;
}

namespace {

constexpr float W = engine::kCanvasSize.x, H = engine::kCanvasSize.y;
constexpr std::int64_t kMaxWaitFrames = 2147483647;

// The point of "tap X Y", checked.
engine::Vec2 TapPoint(const ScriptLine& l) {
    ExpectArgs(l, 2, "tap X Y");
    return {CanvasCoordinate(l.args[0], "X", W), CanvasCoordinate(l.args[1], "Y", H)};
}

// The start and end of "drag X1 Y1 X2 Y2", checked.
std::pair<engine::Vec2, engine::Vec2> DragPoints(const ScriptLine& l) {
    ExpectArgs(l, 4, "drag X1 Y1 X2 Y2");
    return {{CanvasCoordinate(l.args[0], "X1", W), CanvasCoordinate(l.args[1], "Y1", H)},
            {CanvasCoordinate(l.args[2], "X2", W), CanvasCoordinate(l.args[3], "Y2", H)}};
}

}  // namespace

// Uses the frame length a run has when no --dt is given.
ScriptCommands ScriptCommands::Default() {
    return Default(Options{}.dt);
}

// The frame length affects only the limit of `wait`, but that limit is fixed when the table is
// built. When dt changes later, the table has to be built again, as PrepareRecording does for a
// record.
ScriptCommands ScriptCommands::Default(float frameSeconds) {
    ScriptCommands c;
    c.Add("tap", {"tap X Y", [](const ScriptLine& l) { TapPoint(l); },
                  [](Session& s, const ScriptLine& l) {
                      engine::Vec2 p = TapPoint(l);
                      s.Tap(p.x, p.y);
                  }});
    c.Add("drag", {"drag X1 Y1 X2 Y2", [](const ScriptLine& l) { DragPoints(l); },
                   [](Session& s, const ScriptLine& l) {
                       auto [a, b] = DragPoints(l);
                       s.Drag(a.x, a.y, b.x, b.y);
                   }});
    c.Add("tap-object", {"tap-object PATH",
                         [](const ScriptLine& l) {
                             if (l.args.empty())
                                 throw std::invalid_argument("expected tap-object PATH");
                         },
                         [](Session& s, const ScriptLine& l) { s.TapObject(ObjectPath(l)); }});
    c.Add("screenshot",
          {"screenshot NAME",
           [](const ScriptLine& l) {
               ExpectArgs(l, 1, "screenshot NAME");
               ScreenshotFileName(l.args[0]);
           },
           [](Session& s, const ScriptLine& l) { s.Screenshot(ScreenshotFileName(l.args[0])); }});
    // The longest wait: as many frames as the frame counter of a wait holds.
    const double longestWait = kMaxWaitFrames * static_cast<double>(frameSeconds);
    // The limit and frame length are captured by value because the check runs long after this
    // function has returned. At a dt of 0.001 the longest wait is 2147483 seconds.
    c.Add("wait", {"wait SECONDS",
                   [longestWait, frameSeconds](const ScriptLine& l) {
                       ExpectArgs(l, 1, "wait SECONDS");
                       double v = ScriptNumber(l.args[0], "SECONDS");
                       if (v < 0) throw std::invalid_argument("SECONDS must not be negative");
                       if (v > longestWait)
                           throw std::invalid_argument(
                               "SECONDS must be at most " +
                               std::to_string(static_cast<std::int64_t>(longestWait)) + " (" +
                               std::to_string(kMaxWaitFrames) + " frames of " +
                               std::to_string(frameSeconds) + " s), got " + l.args[0]);
                   },
                   [](Session& s, const ScriptLine& l) { s.Wait(std::stod(l.args[0])); }});
    // Takes either sign, so the clock can be moved back; `background` below refuses a negative
    // time.
    c.Add("clock", {"clock +SECONDS",
                    [](const ScriptLine& l) {
                        ExpectArgs(l, 1, "clock +SECONDS (or -SECONDS)");
                        ClockMove(l.args[0]);
                    },
                    [](Session& s, const ScriptLine& l) { s.MoveClock(std::stod(l.args[0])); }});
    c.Add("background",
          {"background SECONDS",
           [](const ScriptLine& l) {
               ExpectArgs(l, 1, "background SECONDS");
               if (ClockMove(l.args[0]) < 0)
                   throw std::invalid_argument("SECONDS must not be negative");
           },
           [](Session& s, const ScriptLine& l) { s.Background(std::stod(l.args[0])); }});
    c.Add("back", {"back", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                   [](Session& s, const ScriptLine&) { s.Back(); }});
    c.Add("state", {"state", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                    [](Session& s, const ScriptLine&) { s.PrintState(); }});
    c.Add("quit", {"quit", [](const ScriptLine& l) { ExpectArgs(l, 0, "no arguments"); },
                   [](Session& s, const ScriptLine&) { s.RequestQuit(); }});

    // ---- Board commands (tap-cell, drag-cell): app/BoardScriptCommands.cpp defines
    //      AddBoardCommands; enable it with this one line.
    AddBoardCommands(c);
    AddBagCommands(c);
    AddMapCommands(c);
    // Also brings in the header commands (session, start-save, save), through
    // AddRecordHeaderCommands.
    AddRecordCommands(c);
    return c;
}

// The pointer leads into the table itself, so it must not be kept after the table is replaced or
// destroyed.
const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto it = _commands.find(name);
    return it == _commands.end() ? nullptr : &it->second;
}

std::string ScriptCommands::Names() const {
    std::string out;
    for (auto& [name, cmd] : _commands)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Builds messages such as "play.txt:3: wait: SECONDS must not be negative (usage: wait SECONDS)".
void CheckScriptLine(const ScriptLine& line, const std::string& file,
                     const ScriptCommands& commands) {
    auto where = file + ":" + std::to_string(line.number) + ": ";
    const ScriptCommand* cmd = commands.Find(line.name);
    if (!cmd)
        throw ScriptError(where + "unknown command \"" + line.name +
                          "\" (known: " + commands.Names() + ")");
    // Only std::invalid_argument and types derived from it get the place and usage added; any
    // other exception passes through as it is.
    try {
        cmd->check(line);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(where + line.name + ": " + e.what() + " (usage: " + cmd->usage + ")");
    }
}

namespace {

// The words of a line, split at the white space `>>` skips (a record may hold a million lines,
// so no stream a line).
void SplitWords(std::string_view raw, ScriptLine& line) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    for (std::size_t at = raw.find_first_not_of(kSpace); at != std::string_view::npos;) {
        // The last word may have no space after it; find_first_of then gives npos, which std::min
        // turns into the end of the line.
        std::size_t end = std::min(raw.find_first_of(kSpace, at), raw.size());
        std::string word(raw.substr(at, end - at));
        // The first word becomes the name and the rest the arguments: "tap 10 20" gives the name
        // "tap" and the arguments "10" and "20". `line` must come in with an empty name.
        if (line.name.empty())
            line.name = std::move(word);
        else
            line.args.push_back(std::move(word));
        at = raw.find_first_not_of(kSpace, end);
    }
}

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file,
                                    const ScriptCommands& commands) {
    std::vector<ScriptLine> lines;
    const std::string_view all(text);
    int number = 0;
    // A last line without a newline is still read: `end` is then the size of the text, and `start`
    // moves past it, ending the loop.
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = std::min(all.find('\n', start), all.size());
        // Counted before blank lines and comments are skipped, so the number in an error is the
        // one an editor shows.
        ++number;
        ScriptLine line;
        line.number = number;
        std::string_view raw = all.substr(start, end - start);
        start = end + 1;
        // A comment: the line's first word starts with '#'.
        std::size_t first = raw.find_first_not_of(" \t\n\v\f\r");
        // The npos test must come first, since raw[first] exists only when a word was found. A '#'
        // further along the line starts no comment: in "tap 1 2 # x" it is one more argument, and
        // the check refuses the line.
        if (first == std::string_view::npos || raw[first] == '#') continue;
        SplitWords(raw, line);
        CheckScriptLine(line, file, commands);
        lines.push_back(std::move(line));
    }
    // Done last, because it needs the first command. It also catches a record cut inside its
    // opening comment, which has no commands and would otherwise pass as an empty script.
    CheckRecordOpening(text, lines, file);
    return lines;
}

std::vector<ScriptLine> LoadScript(const std::filesystem::path& path,
                                   const ScriptCommands& commands) {
    engine::FileRead read = engine::ReadRegularFile(path);
    if (read.status == engine::FileRead::Missing)
        throw ScriptError(path.string() + ": cannot read the script file (it does not exist)");
    // Covers a path that exists but could not be read as a regular file; read.problem holds the
    // reason.
    if (read.status != engine::FileRead::Ok)
        throw ScriptError(read.problem + "; a script must be a regular file");
    return ParseScript(read.bytes, path.string(), commands);
}

}  // namespace App
