// The play-throughs of a lab run: one seed in this process (PlaySeed), or many seeds `jobs` at
// a time, in worker processes of this program (PlaySeeds) or as threads of this process, each
// with an engine of its own (PlaySeedsInThreads: a game's state lives in its engine). Every
// play-through writes its result file; the report is the same either way.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/LabOptions.h"
#include "tools/balance/PlayStats.h"

namespace balance {

// Plays `seed` in this process, saving in a folder of its own under the work folder (removed
// afterwards), on the calling thread with an engine of its own. In session play the game is closed
// and started again on its save between the sessions (a new main scene on the saved file, in this
// process).
RunResult PlaySeed(const LabOptions& options, std::uint64_t seed);

// Empties DIR/runs of an earlier lab run's files (a report never mixes runs).
void ClearRuns(const LabOptions& options);
// Writes the run's result as DIR/runs/seed-N.json (or to `file`).
void WriteRun(const RunResult& run, const std::filesystem::path& file);
std::filesystem::path RunFile(const LabOptions& options, std::uint64_t seed);

// Plays every seed of `options` in worker processes started from `self` (this program's
// path), in seed order; a worker that fails gives a result with its stop reason.
std::vector<RunResult> PlaySeeds(const LabOptions& options, const std::string& self);

// Plays every seed of `options` on `jobs` threads of this process, each play-through on an
// engine of its own, in seed order; one that throws gives a result with its stop reason.
std::vector<RunResult> PlaySeedsInThreads(const LabOptions& options);

}  // namespace balance
