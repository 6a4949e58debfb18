/*
 * Turns the command line into a LabOptions in one pass over the arguments, then checks the rules
 * that span several of them and fills in the job count. Numbers go through two strict readers with
 * a range, and an argument that cannot be used ends the parse with a LabUsageError. Plan and
 * WorkDir derive values from the options; Plan also serves the parser itself, to test that the
 * sessions fit into a day.
 */
#include "tools/balance/LabOptions.h"

#include <charconv>
#include <thread>

namespace balance {
namespace {

// from_chars takes no leading space or plus sign and reports where it stopped, so the end check
// refuses "12x", and a number too large for T shows up in ec. For an unsigned T a minus sign is
// refused too, instead of wrapping to a huge number. Both bounds are inclusive.
template <typename T>
T Whole(const std::string& text, const std::string& name, T low, T high) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        throw LabUsageError(name + " must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", got \"" + text + "\"");
    return v;
}

double Seconds(const std::string& text, const std::string& name, double low, double high) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The range test is a negated conjunction because from_chars accepts "nan": comparisons with
    // NaN are false, so the negation refuses it, where v < low || v > high would let it through.
    if (ec != std::errc() || end != text.data() + text.size() || !(v >= low && v <= high))
        throw LabUsageError(name + " must be seconds from " + std::to_string(int(low)) + " to " +
                            std::to_string(int(high)) + ", got \"" + text + "\"");
    return v;
}

}  // namespace

LabOptions ParseLabOptions(const std::vector<std::string>& args) {
    LabOptions o;
    bool minutesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own ++i then steps past it to the next argument.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw LabUsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still throws.
            o.help = true;
        } else if (a == "--seeds") {
            o.seeds = Whole<int>(value(), a, 1, 10000);
        } else if (a == "--seed") {
            // The upper bound leaves room to add the at most 10000 seeds to the first one without
            // wrapping 64 bits.
            o.firstSeed = Whole<std::uint64_t>(value(), a, 0, 1ULL << 62);
        } else if (a == "--jobs") {
            o.jobs = Whole<int>(value(), a, 1, 1024);
        } else if (a == "--threads") {
            o.threads = true;
        } else if (a == "--rooms") {
            o.rooms = Whole<int>(value(), a, 1, 100);
        } else if (a == "--test-ads") {
            o.testAds = value();
            if (o.testAds != "fill" && o.testAds != "notReady")
                throw LabUsageError("--test-ads must be fill or notReady, got \"" + o.testAds +
                                    "\"");
        } else if (a == "--guide") {
            const std::string& g = value();
            if (g != "skip" && g != "follow")
                throw LabUsageError("--guide must be skip or follow, got \"" + g + "\"");
            o.followGuide = g == "follow";
        } else if (a == "--pace") {
            o.pace = Seconds(value(), a, 0, 10);
        } else if (a == "--sessions") {
            o.sessions = Whole<int>(value(), a, 1, 24);
        } else if (a == "--session-minutes") {
            o.sessionMinutes = Whole<int>(value(), a, 1, 960);
            // sessionMinutes has a default, so its value alone cannot show whether the argument
            // was given.
            minutesGiven = true;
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
    // worker is an optional, so seed 0 counts as a worker too.
    if (o.worker && o.result.empty()) throw LabUsageError("--worker needs --result FILE");
    if (minutesGiven && o.sessions == 0)
        throw LabUsageError("--session-minutes needs --sessions N (sessions a day)");
    // Checked after the loop because the two arguments may come in either order. With --sessions 4
    // the starts are 16 h / 4 = 4 h apart, so 240 minutes still fit and 241 are refused.
    if (const SessionPlan plan = Plan(o); !plan.continuous() && plan.seconds > plan.spacing())
        throw LabUsageError("--session-minutes " +
                            std::to_string(static_cast<int>(o.sessionMinutes)) + " does not fit " +
                            std::to_string(o.sessions) + " sessions in 16 hours (at most " +
                            std::to_string(static_cast<int>(plan.spacing() / 60)) + ")");
    // 0 means that --jobs was absent, since its reader demands at least 1. hardware_concurrency
    // may return 0 when the count is unknown, hence the floor of one.
    if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return o;
}

// The defaults quoted here are plain text, so a changed default in LabOptions has to be repeated
// by hand.
const char* LabUsageText() {
    return "usage: balance-lab [--seeds N] [--seed FIRST] [--jobs J] [--threads] [--rooms R]\n"
           "                   [--test-ads M]\n"
           "                   [--guide skip|follow] [--pace S] [--sessions N --session-minutes "
           "M]\n"
           "                   [--clock UNIX_SECONDS] [--out DIR] [--work-dir DIR] [--keep-saves]\n"
           "A bot plays new games headless through the real game, one per seed, and writes\n"
           "what each quest and room took to DIR (default ./balance): quests.csv, rooms.csv,\n"
           "report.json, summary.txt and chart.png (with gnuplot).\n"
           "  --seeds N      play-throughs (default 1), seeds FIRST .. FIRST + N - 1\n"
           "  --seed FIRST   the first seed (default 1)\n"
           "  --jobs J       play-throughs at once, each in its own process (default: cores)\n"
           "  --threads      the play-throughs at once are threads of this process, each with\n"
           "                 a game of its own, instead of processes (the same report)\n"
           "  --rooms R      rooms to play through (default: every room)\n"
           "  --test-ads M   how the test ad network answers: notReady (default) or fill\n"
           "  --guide skip   the tutorial is finished at the start (default); follow: the bot\n"
           "                 does what the tutorial shows\n"
           "  --pace S       seconds the bot looks before each tap, a drag 1.5 times as long\n"
           "                 (default 1.5: with the flights a move every 2-3 s); 0: fastest\n"
           "  --sessions N   N sessions a day, the game closed between them (default: one\n"
           "                 continuous session); they start 16 h / N apart from the clock's\n"
           "                 start (08:00 in the lab's zone by default)\n"
           "  --session-minutes M  game minutes of each session (default 20)\n"
           "  --clock S      the device clock at the start (default 1767225600, 2026-01-01)\n"
           "  --work-dir D   where the runs' save folders go (default /dev/shm or /tmp)\n"
           "  --keep-saves   keep each run's save folder as DIR/saves/seed-N (save, log)\n";
}

SessionPlan Plan(const LabOptions& options) {
    // Minutes become seconds here: the default 20 gives 1200.
    return {options.sessions, options.sessionMinutes * 60};
}

std::filesystem::path WorkDir(const LabOptions& options) {
    if (options.workDir) return *options.workDir;
    std::error_code ec;
    // The error_code overload makes a failed check count as no folder instead of throwing.
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace balance
