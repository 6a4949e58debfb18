/*
 * Reads the command line in one pass from left to right into a LabOptions, so a repeated flag
 * keeps its last value. An unknown flag, a missing value or a number out of range throws
 * LabUsageError, and no partly filled options come back. WorkDir works on the parsed result and
 * looks at the machine only when no folder was given.
 */
#include "tools/balance/LabOptions.h"

#include <charconv>
#include <thread>

namespace balance {
namespace {

// Reads the whole text as one number within low..high, both ends included. std::from_chars skips
// no spaces and takes no plus sign, and it reports empty text and overflow through ec.
template <typename T>
T Whole(const std::string& text, const std::string& name, T low, T high) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing characters: "12x" parses as 12 but stops one character short.
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        throw LabUsageError(name + " must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", got \"" + text + "\"");
    return v;
}

}  // namespace

LabOptions ParseLabOptions(const std::vector<std::string>& args) {
    LabOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes over it. The reference a
        // still names the flag, which the error messages rely on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw LabUsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seeds") {
            o.seeds = Whole<int>(value(), a, 1, 10000);
        } else if (a == "--seed") {
            // The upper bound leaves room for firstSeed + seeds - 1 to stay within 64 bits.
            o.firstSeed = Whole<std::uint64_t>(value(), a, 0, 1ULL << 62);
        } else if (a == "--jobs") {
            o.jobs = Whole<int>(value(), a, 1, 1024);
        } else if (a == "--rooms") {
            o.rooms = Whole<int>(value(), a, 1, 100);
        } else if (a == "--guide") {
            const std::string& g = value();
            if (g != "skip" && g != "follow")
                throw LabUsageError("--guide must be skip or follow, got \"" + g + "\"");
            o.followGuide = g == "follow";
        } else if (a == "--clock") {
            o.clock = static_cast<double>(Whole<std::int64_t>(value(), a, 0, 253402300799LL));
        } else if (a == "--out") {
            o.out = value();
        } else if (a == "--work-dir") {
            o.workDir = value();
        } else if (a == "--keep-saves") {
            o.keepSaves = true;
        } else if (a == "--worker") {
            o.worker = Whole<std::uint64_t>(value(), a, 0, 1ULL << 62);
        } else if (a == "--result") {
            o.result = value();
        } else {
            throw LabUsageError("unknown argument \"" + a + "\"");
        }
    }
    // Tested after the loop so that --worker and --result may come in either order.
    if (o.worker && o.result.empty()) throw LabUsageError("--worker needs --result FILE");
    // 0 can only mean that --jobs was absent, since Whole refuses it. hardware_concurrency may
    // return 0 when the count is unknown, hence the floor of 1.
    if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return o;
}

// The defaults are written out by hand here and must change together with those in LabOptions.
const char* LabUsageText() {
    return "usage: balance-lab [--seeds N] [--seed FIRST] [--jobs J] [--rooms R]\n"
           "                   [--guide skip|follow] [--clock UNIX_SECONDS] [--out DIR]\n"
           "                   [--work-dir DIR] [--keep-saves]\n"
           "A bot plays new games headless through the real game, one per seed, and writes\n"
           "what each quest and room took to DIR (default ./balance): quests.csv, rooms.csv,\n"
           "report.json, summary.txt and chart.png (with gnuplot).\n"
           "  --seeds N      play-throughs (default 1), seeds FIRST .. FIRST + N - 1\n"
           "  --seed FIRST   the first seed (default 1)\n"
           "  --jobs J       play-throughs at once, each in its own process (default: cores)\n"
           "  --rooms R      rooms to play through (default 3, every room)\n"
           "  --guide skip   the tutorial is finished at the start (default); follow: the bot\n"
           "                 does what the tutorial shows\n"
           "  --clock S      the device clock at the start (default 1767225600, 2026-01-01)\n"
           "  --work-dir D   where the runs' save folders go (default /dev/shm or /tmp)\n"
           "  --keep-saves   keep each run's save folder as DIR/saves/seed-N (save, log)\n";
}

std::filesystem::path WorkDir(const LabOptions& options) {
    if (options.workDir) return *options.workDir;
    // With an error code, a failed lookup counts as no such folder instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace balance
