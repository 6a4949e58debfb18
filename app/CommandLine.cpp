#include "app/CommandLine.h"

#include "app/Numbers.h"
#include "engine/Clock.h"
#include "engine/i18n/Language.h"
#include "sdk/PlatformSettings.h"

#include <cstdlib>

namespace App {
namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

double ParseNumber(const std::string& flag, const std::string& text) {
    auto v = ParseFiniteNumber(text);
    if (!v) throw UsageError(flag + " needs a number, got " + Quoted(text));
    return *v;
}

std::int64_t ParseWhole(const std::string& flag, const std::string& text, std::int64_t min) {
    auto v = ParseWholeNumber(text);
    if (!v) throw UsageError(flag + " needs a whole number, got " + Quoted(text));
    if (*v < min)
        throw UsageError(flag + " must be at least " + std::to_string(min) + ", got " + text);
    return *v;
}

}  // namespace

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

Options ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--save-dir") {
            const std::string& v = value();
            if (v.empty()) throw UsageError("--save-dir needs a folder");
            o.saveDir = v;
        } else if (a == "--lang") {
            const std::string& v = value();
            auto language = engine::ParseLanguage(v);
            if (!language) throw UsageError("--lang must be zh or en, got " + Quoted(v));
            o.lang = std::string(engine::LanguageCode(*language));
            o.langGiven = true;
        } else if (a == "--seed") {
            o.seed = static_cast<std::uint64_t>(ParseWhole(a, value(), 0));
        } else if (a == "--clock") {
            double v = ParseNumber(a, value());
            if (v < 0) throw UsageError("--clock must be seconds since 1970, got a negative time");
            if (v > engine::kLatestClockSeconds)
                throw UsageError("--clock must be a time from 1970 to 9999, got " + args[i]);
            o.clock = v;
        } else if (a == "--screenshot-dir") {
            const std::string& v = value();
            if (v.empty()) throw UsageError("--screenshot-dir needs a folder");
            o.screenshotDir = v;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--no-guide") {
            o.noGuide = true;
        } else if (a == "--time-server") {
            const std::string& v = value();
            auto colon = v.rfind(':');
            std::string port = colon == std::string::npos ? "" : v.substr(colon + 1);
            bool digits = !port.empty() && port.size() <= 5 &&
                          port.find_first_not_of("0123456789") == std::string::npos;
            if (colon == 0 || !digits || std::stoi(port) < 1 || std::stoi(port) > 65535)
                throw UsageError("--time-server must be HOST:PORT with a port 1-65535, got " +
                                 Quoted(v));
            o.timeServer = v;
        } else if (a == "--test-ads") {
            const std::string& v = value();
            Game::Logics::SDK::TestAdMode mode;
            if (!Game::Logics::SDK::ParseTestAdMode(v, &mode))
                throw UsageError(
                    "--test-ads must be fill, notReady, noFill, error or skipped, got " +
                    Quoted(v));
            o.testAds = v;
        } else if (a == "--record") {
            const std::string& v = value();
            if (v.empty()) throw UsageError("--record needs a file");
            o.record = v;
        } else if (a == "--script") {
            o.script = value();
        } else if (a == "--frames") {
            o.frames = ParseWhole(a, value(), 0);
        } else if (a == "--dt") {
            double v = ParseNumber(a, value());
            if (!(v >= kShortestFrameSeconds && v <= kLongestFrameSeconds))
                throw UsageError(
                    "--dt must be from 0.001 to 1 second (1/1000 s to 1 s a frame), got " +
                    args[i]);
            o.dt = static_cast<float>(v);
            o.dtGiven = true;
        } else {
            throw UsageError("unknown option " + Quoted(a));
        }
    }
    if (o.record && o.timeServer)
        throw UsageError(
            "--record cannot be used with --time-server (the server's answers cannot be "
            "replayed)");
    return o;
}

std::filesystem::path ResolveSaveDir(const Options& options) {
    if (options.saveDir) return *options.saveDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "merge-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/merge-rooms";
    return std::filesystem::current_path() / "merge-rooms-data";
}

std::filesystem::path ResolveCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "merge-rooms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/merge-rooms";
    return {};
}

std::filesystem::path ResolveScreenshotDir(const Options& options) {
    if (options.screenshotDir) return *options.screenshotDir;
    return ResolveSaveDir(options) / "screenshots";
}

}  // namespace App
