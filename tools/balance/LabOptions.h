// The command line of balance-lab:
//   balance-lab [--seeds N] [--seed FIRST] [--jobs J] [--threads] [--rooms R]
//               [--guide skip|follow] [--pace S] [--sessions N --session-minutes M]
//               [--clock UNIX_SECONDS] [--out DIR] [--work-dir DIR] [--keep-saves] [--help]
// and, for the processes it starts itself, --worker SEED --result FILE.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/balance/LabGame.h"
#include "tools/balance/SessionPlan.h"

namespace balance {

// A command line that cannot be used; the message names the argument and why.
class LabUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct LabOptions {
    int seeds = 1;                // play-throughs, one per seed
    std::uint64_t firstSeed = 1;  // seeds firstSeed .. firstSeed + seeds - 1
    int jobs = 0;                 // play-throughs at once; 0: the machine's cores
    // The play-throughs run as threads of this process, each with an engine (a game) of its
    // own, instead of in worker processes.
    bool threads = false;
    int rooms = 0;              // rooms each run plays through; 0: every room
    bool followGuide = false;   // false: the tutorial is skipped
    double clock = 1767225600;  // the device clock at the start (2026-01-01 UTC)
    // Sessions a day, the game closed between them; 0: one continuous session (the default).
    int sessions = 0;
    double sessionMinutes = 20;             // game minutes of one session (with `sessions`)
    std::filesystem::path out = "balance";  // the report's folder
    // Where the runs keep their save folders (default: /dev/shm when there is one, else the
    // system's temporary folder); each run's folder is removed when it ends.
    std::optional<std::filesystem::path> workDir;
    // Each run's save folder (save.json, the log, analytics) is kept as DIR/saves/seed-N.
    bool keepSaves = false;
    // How the local test ad network answers: "notReady" (the default) or "fill".
    std::string testAds = "notReady";
    // Game seconds the bot looks before each tap (a drag longer); 0: the fastest pace.
    double pace = LabGameOptions::DefaultLookSeconds;
    std::optional<std::uint64_t> worker;  // play this one seed and write its result
    std::filesystem::path result;         // the worker's result file
    bool help = false;
};

// Parses argv (without the program name). Throws LabUsageError.
LabOptions ParseLabOptions(const std::vector<std::string>& args);
const char* LabUsageText();
// When the runs play (continuous, or sessions a day).
SessionPlan Plan(const LabOptions& options);
// The folder the runs' save folders go in.
std::filesystem::path WorkDir(const LabOptions& options);

}  // namespace balance
