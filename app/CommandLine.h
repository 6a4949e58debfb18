// The command line of merge-rooms:
//   merge-rooms [--headless] [--save-dir DIR] [--lang zh|en] [--seed N] [--clock UNIX_SECONDS]
//               [--script FILE] [--frames N] [--dt SECONDS] [--screenshot-dir DIR] [--offline]
//               [--no-guide] [--record FILE]
//               [--time-server HOST:PORT] [--test-ads MODE] [--help] [--version]
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

// The range of --dt: a frame lasts 1/1000 s at the shortest (any shorter and a replay's frames
// or a cut record's 5 s of play on would run for hours) and 1 s at the longest.
inline constexpr double kShortestFrameSeconds = 0.001;
inline constexpr double kLongestFrameSeconds = 1;

// A command line that cannot be used; the message says which argument and why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool headless = false;                         // no window; frames stepped at --dt
    std::optional<std::filesystem::path> saveDir;  // default: $XDG_DATA_HOME/merge-rooms
    std::string lang = "zh";                       // the language of the texts: zh or en
    bool langGiven = false;  // --lang was given: it wins over the saved choice for this run
    std::optional<std::uint64_t> seed;  // default: from the clock
    std::optional<double> clock;        // device clock start (unix seconds); default now
    std::optional<std::filesystem::path> script;
    std::optional<std::int64_t> frames;                  // stop after this many frames
    float dt = 1.0f / 60.0f;                             // seconds per frame when headless
    bool dtGiven = false;                                // --dt was given
    std::optional<std::filesystem::path> screenshotDir;  // default: <save folder>/screenshots
    bool offline = false;                   // the network counts as down (read by the network flag)
    bool noGuide = false;                   // a new game has every tutorial section finished
    std::optional<std::string> timeServer;  // HOST:PORT: network time on against this server
    std::optional<std::string> testAds;     // the test ad network's mode (fill, noFill, ...)
    std::optional<std::filesystem::path> record;  // write what the player does to this file
    // Set by a record's header when it is replayed: the recording's time zone (seconds east of
    // UTC) and a network that counts as up.
    std::optional<int> utcOffset;
    bool online = false;
    std::optional<int> recordFormat;  // the replayed record's format
    bool help = false;
    bool version = false;
};

// Parses argv (without the program name). Throws UsageError.
Options ParseCommandLine(const std::vector<std::string>& args);

const char* UsageText();

// The folder of save.json and the log: --save-dir, else $XDG_DATA_HOME/merge-rooms, else
// ~/.local/share/merge-rooms.
std::filesystem::path ResolveSaveDir(const Options& options);
// The folder of the script's screenshots: --screenshot-dir, else "screenshots" in the save
// folder.
std::filesystem::path ResolveScreenshotDir(const Options& options);
// The folder of what the game may throw away and make again (resized emoji):
// $XDG_CACHE_HOME/merge-rooms, else ~/.cache/merge-rooms; empty (keep nothing) without either.
std::filesystem::path ResolveCacheDir();

}  // namespace App
