/*
 * Plays a range of seeds side by side and returns one result per seed, in seed order. PlaySeeds
 * starts a worker process for each seed and reads its result back from a JSON file;
 * PlaySeedsInThreads calls PlaySeed on threads of this process and writes the same files. A seed
 * whose worker or play-through fails still gets an entry, with the reason in stopReason. ClearRuns
 * creates the folder for those files, so it belongs before either.
 */
#include "tools/balance/SeedRuns.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/balance/Bot.h"
#include "tools/balance/LabGame.h"

// POSIX leaves this declaration to the program; posix_spawn gets it so that workers inherit our
// environment.
extern char** environ;

namespace balance {
namespace {

std::filesystem::path RunFolder(const LabOptions& options, std::uint64_t seed) {
    // Kept saves are named by seed alone. Scratch folders also carry the process id, so two labs
    // playing the same seed at once do not share one.
    if (options.keepSaves) return options.out / "saves" / ("seed-" + std::to_string(seed));
    return WorkDir(options) /
           ("balance-lab-" + std::to_string(::getpid()) + "-seed-" + std::to_string(seed));
}

// The pace as a worker's argument, exact to the millisecond.
std::string PaceText(double seconds) {
    char text[32];
    // 0.25 becomes "0.250"; anything longer than the buffer is cut, not overrun.
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// Everything but the seed and the reason keeps its default, so finished stays false.
RunResult Failed(std::uint64_t seed, const std::string& why) {
    RunResult r;
    r.seed = seed;
    r.stopReason = why;
    return r;
}

// Hands the options over as command-line arguments and returns the process id, or -1 if the spawn
// failed. The worker shares no memory with us, so an option it needs has to be added here as well.
pid_t Start(const LabOptions& options, const std::string& self, std::uint64_t seed) {
    std::vector<std::string> args = {self,
                                     "--worker",
                                     std::to_string(seed),
                                     "--result",
                                     RunFile(options, seed).string(),
                                     "--guide",
                                     options.followGuide ? "follow" : "skip",
                                     "--clock",
                                     std::to_string(static_cast<long long>(options.clock)),
                                     "--out",
                                     options.out.string(),
                                     "--work-dir",
                                     WorkDir(options).string(),
                                     "--test-ads",
                                     options.testAds,
                                     "--pace",
                                     PaceText(options.pace)};
    if (options.keepSaves) args.push_back("--keep-saves");
    // Left out when 0, which PlaySeed turns into every room.
    if (options.rooms > 0) args.insert(args.end(), {"--rooms", std::to_string(options.rooms)});
    if (options.sessions > 0) {
        args.insert(args.end(),
                    {"--sessions", std::to_string(options.sessions), "--session-minutes",
                     std::to_string(static_cast<int>(options.sessionMinutes))});
    }
    // These pointers lead into the strings of args, so args must not change from here until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

RunResult ReadResult(const LabOptions& options, std::uint64_t seed, int status) {
    // The file is read only after an exit code of 0, so what a crashed worker half wrote is not
    // taken for a result.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return Failed(
            seed, WIFSIGNALED(status)
                      ? "the worker was killed by signal " + std::to_string(WTERMSIG(status))
                      : "the worker failed with exit code " + std::to_string(WEXITSTATUS(status)));
    // A file that did not open needs no test of its own: parsing the failed stream throws and ends
    // in the catch below.
    std::ifstream in(RunFile(options, seed));
    try {
        return engine::Json::parse(in).get<RunResult>();
    } catch (const std::exception& e) {
        return Failed(seed, "the worker's result cannot be read: " + std::string(e.what()));
    }
}

}  // namespace

std::filesystem::path RunFile(const LabOptions& options, std::uint64_t seed) {
    return options.out / "runs" / ("seed-" + std::to_string(seed) + ".json");
}

void ClearRuns(const LabOptions& options) {
    // Old files go first, so a result left from an earlier batch cannot be read as one of this
    // batch.
    std::filesystem::remove_all(options.out / "runs");
    std::filesystem::create_directories(options.out / "runs");
}

void WriteRun(const RunResult& run, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << engine::Json(run).dump(1) << "\n";
    // Catches a failed open too, since the stream then stays in its failed state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

RunResult PlaySeed(const LabOptions& options, std::uint64_t seed) {
    LabGameOptions g;
    g.seed = seed;
    g.saveDir = RunFolder(options, seed);
    g.clock = options.clock;
    g.followGuide = options.followGuide;
    g.testAds = options.testAds;
    g.lookSeconds = options.pace;
    RunResult run;
    {
        // The inner block destroys the game before its save folder is removed below.
        LabGame game(g);
        BotOptions b;
        b.seed = seed;
        b.rooms = options.rooms > 0 ? options.rooms : BotOptions::EveryRoom;
        b.followGuide = options.followGuide;
        b.sessions = Plan(options);
        b.testAds = options.testAds;
        run = Bot(game, b).Play();
    }
    std::error_code ec;
    // With the error code, a folder that cannot be removed does not throw and cost us the finished
    // run.
    if (!options.keepSaves) std::filesystem::remove_all(g.saveDir, ec);
    return run;
}

// Fills the free places with workers, then blocks until one ends and stores its result. With 3
// seeds and 2 jobs the third starts once either of the first two is done. It needs at least one
// job to make headway.
std::vector<RunResult> PlaySeeds(const LabOptions& options, const std::string& self) {
    std::map<pid_t, std::uint64_t> running;
    std::map<std::uint64_t, RunResult> done;
    // One past the last seed: 4 seeds from 10 play 10 to 13.
    const std::uint64_t end = options.firstSeed + static_cast<std::uint64_t>(options.seeds);
    std::uint64_t next = options.firstSeed;
    while (next < end || !running.empty()) {
        while (next < end && static_cast<int>(running.size()) < options.jobs) {
            const pid_t pid = Start(options, self, next);
            if (pid < 0)
                done[next] = Failed(next, "the worker process could not be started");
            else
                running[pid] = next;
            ++next;
        }
        // Empty here means that no start succeeded; waiting without a child would fail.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        // An interrupted wait is no loss: pid is -1, the lookup below finds nothing and the loop
        // waits again.
        if (pid < 0 && errno != EINTR) {
            for (auto& [lost, seed] : running)
                done[seed] = Failed(seed, "the worker was lost (waitpid failed)");
            running.clear();
            continue;
        }
        auto it = running.find(pid);
        if (it == running.end()) continue;
        done[it->second] = ReadResult(options, it->second, status);
        running.erase(it);
    }
    std::vector<RunResult> runs;
    // The map is ordered by seed, so the order in which workers ended does not show.
    for (auto& [seed, run] : done)
        runs.push_back(std::move(run));
    return runs;
}

std::vector<RunResult> PlaySeedsInThreads(const LabOptions& options) {
    const std::uint64_t end = options.firstSeed + static_cast<std::uint64_t>(options.seeds);
    std::atomic<std::uint64_t> next{options.firstSeed};
    std::mutex doneLock;
    std::map<std::uint64_t, RunResult> done;
    auto play = [&] {
        // The atomic step gives each thread its own seed. Each thread oversteps the end once:
        // seeds 1 to 3 on two threads leave next at 6.
        for (std::uint64_t seed = next++; seed < end; seed = next++) {
            RunResult run;
            // An exception leaving a thread's function would end the whole process, so it becomes
            // a failed result. A result file that cannot be written counts as a failure too.
            try {
                run = PlaySeed(options, seed);
                WriteRun(run, RunFile(options, seed));
            } catch (const std::exception& e) {
                run = Failed(seed, "the play-through failed: " + std::string(e.what()));
            }
            // Held only for the store, so threads do not wait on each other's play.
            std::lock_guard lock(doneLock);
            done[seed] = std::move(run);
        }
    };
    std::vector<std::thread> threads;
    // 8 jobs for 3 seeds start 3 threads, and there is at least one.
    const int count = std::max(1, std::min(options.jobs, options.seeds));
    for (int i = 0; i < count; ++i)
        threads.emplace_back(play);
    // The threads use this function's locals by reference, so all must end before done is read
    // without the lock.
    for (auto& t : threads)
        t.join();
    std::vector<RunResult> runs;
    for (auto& [seed, run] : done)
        runs.push_back(std::move(run));
    return runs;
}

}  // namespace balance
