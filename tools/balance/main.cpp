// balance-lab: a bot plays new games of Merge Rooms headless through the real game, one per
// seed, several at once in worker processes, and reports what every quest and room took (see
// LabOptions.h for the command line). Exit codes: 0 every run finished, 1 a run stopped early
// or failed, 2 a bad command line.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "tools/balance/Chart.h"
#include "tools/balance/LabReport.h"
#include "tools/balance/RoomEstimates.h"
#include "tools/balance/SeedRuns.h"

namespace {

// This program's own path, for its worker processes.
std::string Self(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : exe.string();
}

int Worker(const balance::LabOptions& options) {
    balance::WriteRun(balance::PlaySeed(options, *options.worker), options.result);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace balance;
    // Days, sign-ins and shop refreshes follow the device's zone: the lab's is fixed (UTC+8,
    // the players' zone), so a seed plays the same on every machine.
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    LabOptions options;
    try {
        options = ParseLabOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const LabUsageError& e) {
        std::cerr << "balance-lab: " << e.what() << "\n" << LabUsageText();
        return 2;
    }
    if (options.help) {
        std::cout << LabUsageText();
        return 0;
    }
    try {
        if (options.worker) return Worker(options);
        // A folder the report cannot go in is told before anything is played.
        std::filesystem::create_directories(options.out);
        ClearRuns(options);
        const auto started = std::chrono::steady_clock::now();
        std::vector<RunResult> runs;
        if (options.seeds == 1) {
            runs.push_back(PlaySeed(options, options.firstSeed));
            WriteRun(runs.back(), RunFile(options, options.firstSeed));
        } else if (options.threads) {
            runs = PlaySeedsInThreads(options);
        } else {
            runs = PlaySeeds(options, Self(argv[0]));
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string noEstimates;
        LabSummary summary = Summarise(runs, RoomEstimates(noEstimates));
        WriteReport(options, runs, summary);
        const std::string chart = DrawChart(options, summary);
        std::cout << SummaryText(options, summary);
        if (!noEstimates.empty())
            std::cout << "balance-lab: no expected energy per room: " << noEstimates << "\n";
        std::int64_t frames = 0;
        for (const RunResult& r : runs)
            frames += r.frames;
        // Wall time depends on the machine, so it is told here and never written in the report.
        std::cout << "\n"
                  << runs.size() << " play-through" << (runs.size() == 1 ? "" : "s") << " in "
                  << std::fixed << std::setprecision(1) << wall << " s of wall time ("
                  << (options.seeds == 1 ? 1 : std::min(options.jobs, options.seeds))
                  << (options.threads ? " threads" : "") << " at once), " << frames << " frames\n";
        std::cout << "report: " << (options.out / "summary.txt").string() << ", quests.csv, "
                  << "rooms.csv, report.json";
        if (chart.empty())
            std::cout << ", chart.png\n";
        else
            std::cout << "\nbalance-lab: " << chart << "\n";
        return summary.finishedRuns == summary.runs ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "balance-lab: " << e.what() << "\n";
        return 1;
    }
}
