/*
 * Turns the program's arguments into an Options value and works out the folders the game uses.
 * ParseCommandLine holds one table of flags and one of options with a value; the names from both
 * go to ReadOptions, which screens the line with MissingOrExtraValue, lets CLI11 split it and
 * returns the options in the order given. The table entries then check and store the values, and
 * bad input ends in a UsageError. The Resolve functions build paths from the options and the
 * environment without creating any folder.
 */
#include "app/CommandLine.h"

#include "app/Numbers.h"
#include "engine/Clock.h"
#include "engine/i18n/Language.h"
#include "sdk/PlatformSettings.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace App {
namespace {

// Quotes make an empty or blank text visible in an error message.
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

double ParseNumber(const std::string& flag, const std::string& text) {
    auto v = ParseFiniteNumber(text);
    if (!v) throw UsageError(flag + " needs a number, got " + Quoted(text));
    return *v;
}

// The lower limit is tested once the text is known to be a whole number, so "-1" with min 0 gets
// the message about the minimum rather than the one about the format.
std::int64_t ParseWhole(const std::string& flag, const std::string& text, std::int64_t min) {
    auto v = ParseWholeNumber(text);
    if (!v) throw UsageError(flag + " needs a whole number, got " + Quoted(text));
    if (*v < min)
        throw UsageError(flag + " must be at least " + std::to_string(min) + ", got " + text);
    return *v;
}

}  // namespace

// The limits, defaults and choices are typed out by hand, so a change to a table entry or a
// constant must be repeated here.
const char* UsageText() {
    return "usage: merge-rooms [options]\n"
           "  --headless             run without a window (frames stepped at --dt)\n"
           "  --save-dir DIR         folder of save.json and merge-rooms.log\n"
           "                         (default $XDG_DATA_HOME/merge-rooms or "
           "~/.local/share/merge-rooms)\n"
           "  --lang zh|en           the language of the texts (default zh, Chinese)\n"
           "  --seed N               seed of the random generator (default: from the clock)\n"
           "  --clock UNIX_SECONDS   start the device clock at this time (default: now)\n"
           "  --script FILE          run the commands of FILE, one a line, then quit\n"
           "  --frames N             stop after N frames\n"
           "  --dt SECONDS           seconds per headless frame, 0.001 to 1 (default 0.016667)\n"
           "  --screenshot-dir DIR   folder of the script's screenshots\n"
           "                         (default: screenshots beside save.json)\n"
           "  --offline              play as if the network were down\n"
           "  --no-guide             a new game starts with the tutorial finished\n"
           "  --record FILE          write what the player does to FILE, a script that replays\n"
           "                         the session exactly (--script FILE --save-dir EMPTY_DIR)\n"
           "  --time-server HOST:PORT  follow the time of this NTP server (default: network\n"
           "                         time off, nothing is sent)\n"
           "  --test-ads MODE        how the local test ad network answers: fill, notReady,\n"
           "                         noFill, error or skipped (default: the settings' fill)\n"
           "  --help                 print this text\n"
           "  --version              print the version\n"
           "window: the mouse is the finger; Esc is the back button; closing the window quits\n"
           "script commands (canvas points: 720 x 1280, origin top-left, y down):\n"
           "  wait SECONDS | clock +SECONDS | background SECONDS | tap X Y | drag X1 Y1 X2 Y2\n"
           "  tap-cell COL ROW | drag-cell C1 R1 C2 R2 (board cells: COL 0-6, ROW 0-8)\n"
           "  drag-to-bag COL ROW | drag-from-bag INDEX COL ROW (the bag strip, INDEX 0 = left)\n"
           "  tap-object PATH (names from the root,\n"
           "    e.g. UI Root/Board/ItemStatusBar/Card/BtnBuy/Face)\n"
           "  screenshot NAME | state | back | quit\n"
           "  a record's own: session | start-save | save | frames DT[*N]... | press X Y |\n"
           "    move X Y | release X Y | wheel X Y NOTCHES | key back | close | pause | resume |\n"
           "    dispatch | elapse SECONDS | expect ...\n";
}

namespace {

// The names of the options: the flags and those that take a value.
struct Names {
    std::vector<std::string> flags, values;

    static bool In(std::string_view name, const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

// An option given without its value ("--frames" last, "--frames="), or a flag given one
// ("--headless=1"), named as it was typed; empty when there is none. Done before CLI11 reads
// the line, which would take the next argument as the value of "--frames=".
std::string MissingOrExtraValue(const std::vector<std::string>& args, const Names& names) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto equals = a.find('=');
        // Without '=' the position is npos and substr gives the whole argument; "--frames=5" gives
        // "--frames".
        std::string name = a.substr(0, equals);
        if (equals != std::string::npos && Names::In(name, names.flags))
            return "unknown option " + Quoted(a);
        // Flags and unknown words are passed over here; CLI11 collects the unknown ones later.
        if (!Names::In(name, names.values)) continue;
        // A separate value is missing when the name is the last argument, an attached one when '='
        // is the last character.
        if (equals == std::string::npos ? i + 1 == args.size() : equals + 1 == a.size())
            return name + " needs a value";
        if (equals == std::string::npos) ++i;  // its value, whatever it looks like
    }
    return {};
}

// One option as it was given: its name and, for an option that takes one, its value; no name
// for an argument that is no option of ours.
struct Given {
    std::string name;
    std::string value;
};

// The command line read by CLI11: the options in the order given (a repeated option is there
// each time), or a UsageError naming what cannot be read.
std::vector<Given> ReadOptions(const std::vector<std::string>& args, const Names& names) {
    if (std::string fault = MissingOrExtraValue(args, names); !fault.empty())
        throw UsageError(fault);
    CLI::App app;
    // --help is an option like the others: main prints UsageText() for it.
    app.set_help_flag();
    // Whatever is not an option of ours is named below in our words.
    app.allow_extras();
    // -h is only a second spelling: get_name() returns the long name, so both arrive as --help.
    for (const std::string& name : names.flags)
        app.add_flag(name == "--help" ? "--help,-h" : name)->disable_flag_override();
    // By default CLI11 refuses a single-value option given twice; take_all keeps the values of
    // both so that the last one can win later.
    for (const std::string& name : names.values)
        app.add_option(name)->take_all();
    try {
        // CLI11 reads the arguments from the back of the vector.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& e) {
        // Callers have to catch only UsageError, not a CLI11 type.
        throw UsageError(std::string("cannot read the command line: ") + e.what());
    }
    std::vector<Given> given;
    std::map<const CLI::Option*, std::size_t> used;  // values taken so far, per option
    // parse_order names a repeated option once for each time it was given, while results holds its
    // values together. For "--seed 1 --seed 2" the counter picks index 0, then index 1.
    for (const CLI::Option* option : app.parse_order()) {
        Given g{option->get_name()};
        if (Names::In(g.name, names.values)) g.value = option->results().at(used[option]++);
        given.push_back(std::move(g));
    }
    // After the options, so that an option that took the next one as its value says so first.
    if (!app.remaining().empty()) given.push_back({"", app.remaining().front()});
    return given;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // The tables point into o, so they are good only while this function runs.
    const std::map<std::string, bool*, std::less<>> flags{
        {"--headless", &o.headless}, {"--help", &o.help},        {"--version", &o.version},
        {"--offline", &o.offline},   {"--no-guide", &o.noGuide},
    };
    // Each value is checked as it comes; a repeated option counts by its last value.
    const std::map<std::string, std::function<void(const std::string&)>, std::less<>> values{
        {"--save-dir",
         [&](const std::string& v) {
             // "--save-dir=" is already refused by MissingOrExtraValue; this covers an empty word
             // passed as a separate argument, as an unset shell variable in quotes gives.
             if (v.empty()) throw UsageError("--save-dir needs a folder");
             o.saveDir = v;
         }},
        {"--lang",
         [&](const std::string& v) {
             auto language = engine::ParseLanguage(v);
             if (!language) throw UsageError("--lang must be zh or en, got " + Quoted(v));
             o.lang = std::string(engine::LanguageCode(*language));
             o.langGiven = true;
         }},
        {"--seed",
         [&](const std::string& v) {
             // The number passes through a signed 64-bit integer, so the largest seed that can be
             // given is 2^63 - 1.
             o.seed = static_cast<std::uint64_t>(ParseWhole("--seed", v, 0));
         }},
        {"--clock",
         [&](const std::string& text) {
             double v = ParseNumber("--clock", text);
             if (v < 0) throw UsageError("--clock must be seconds since 1970, got a negative time");
             // CheckRecordBounds holds a replay's clock to the same latest time, so the start and
             // later moves share one limit.
             if (v > engine::kLatestClockSeconds)
                 throw UsageError("--clock must be a time from 1970 to 9999, got " + text);
             o.clock = v;
         }},
        {"--screenshot-dir",
         [&](const std::string& v) {
             if (v.empty()) throw UsageError("--screenshot-dir needs a folder");
             o.screenshotDir = v;
         }},
        {"--time-server",
         [&](const std::string& v) {
             // The last colon splits host from port, so a host that holds colons itself, as in
             // "[::1]:123", keeps them.
             auto colon = v.rfind(':');
             std::string port = colon == std::string::npos ? "" : v.substr(colon + 1);
             bool digits = !port.empty() && port.size() <= 5 &&
                           port.find_first_not_of("0123456789") == std::string::npos;
             // The tests run left to right: std::stoi is reached only with one to five digits, so
             // it cannot throw. ":123" fails for its empty host, "host" for its missing port and
             // "host:70000" for the range.
             if (colon == 0 || !digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
                 throw UsageError("--time-server must be HOST:PORT with a port 1-65535, got " +
                                  Quoted(v));
             o.timeServer = v;
         }},
        {"--test-ads",
         [&](const std::string& v) {
             // The mode is parsed only to check the word; the text itself is what Options keeps.
             Game::Logics::SDK::TestAdMode mode;
             if (!Game::Logics::SDK::ParseTestAdMode(v, &mode))
                 throw UsageError(
                     "--test-ads must be fill, notReady, noFill, error or skipped, got " +
                     Quoted(v));
             o.testAds = v;
         }},
        {"--record",
         [&](const std::string& v) {
             if (v.empty()) throw UsageError("--record needs a file");
             o.record = v;
         }},
        {"--script", [&](const std::string& v) { o.script = v; }},
        {"--frames", [&](const std::string& v) { o.frames = ParseWhole("--frames", v, 0); }},
        {"--dt",
         [&](const std::string& text) {
             double v = ParseNumber("--dt", text);
             // The range is tested on the double, so a typed 0.001 equals the limit exactly; only
             // then is the value narrowed to float.
             if (!(v >= kShortestFrameSeconds && v <= kLongestFrameSeconds))
                 throw UsageError(
                     "--dt must be from 0.001 to 1 second (1/1000 s to 1 s a frame), got " + text);
             o.dt = static_cast<float>(v);
             o.dtGiven = true;
         }},
    };
    // The names come from the tables themselves, so a new entry is known to ReadOptions at once
    // and values.at below finds each name it is given.
    Names names;
    for (const auto& entry : flags)
        names.flags.push_back(entry.first);
    for (const auto& entry : values)
        names.values.push_back(entry.first);
    for (const Given& g : ReadOptions(args, names)) {
        if (g.name.empty()) throw UsageError("unknown option " + Quoted(g.value));
        if (auto flag = flags.find(g.name); flag != flags.end())
            *flag->second = true;
        else
            values.at(g.name)(g.value);
    }
    // This waits until the loop is over because the two options can come in either order.
    if (o.record && o.timeServer)
        throw UsageError(
            "--record cannot be used with --time-server (the server's answers cannot be "
            "replayed)");
    return o;
}

std::filesystem::path ResolveSaveDir(const Options& options) {
    if (options.saveDir) return *options.saveDir;
    // An empty variable counts as unset; otherwise the path would become relative, "merge-rooms"
    // under the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "merge-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/merge-rooms";
    // With neither variable the saves still need a place, so a folder under the working directory
    // is used.
    return std::filesystem::current_path() / "merge-rooms-data";
}

std::filesystem::path ResolveCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "merge-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/merge-rooms";
    // Unlike ResolveSaveDir, this does not fall back to the working directory: an empty path tells
    // the caller to keep no cache.
    return {};
}

std::filesystem::path ResolveScreenshotDir(const Options& options) {
    if (options.screenshotDir) return *options.screenshotDir;
    return ResolveSaveDir(options) / "screenshots";
}

}  // namespace App
