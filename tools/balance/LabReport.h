// The lab's report over every play-through: each quest and room summarised over the seeds
// (quartiles, so a designer sees the spread as well as the middle), the quests no run could
// finish and the stuck moments; written as CSV (one row per seed and quest or room), JSON and a
// short text. Only game quantities go in, so the same seeds give byte-identical files.
//
//   LabSummary s = Summarise(runs);
//   WriteReport(options, runs, s);       // quests.csv, rooms.csv, report.json, summary.txt
//   std::cout << SummaryText(options, runs, s);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tools/balance/LabOptions.h"
#include "tools/balance/LabTargets.h"
#include "tools/balance/PlayStats.h"

namespace balance {

// A quantity over the runs: its quartiles, mean and how many runs it is over.
struct Spread {
    double min = 0, q1 = 0, median = 0, q3 = 0, max = 0, mean = 0;
    int n = 0;
};
Spread SpreadOf(std::vector<double> values);
// The q-quantile (0..1) of sorted values, interpolated between neighbours (0 for none).
double Quantile(const std::vector<double>& sorted, double q);

struct StepSummary {
    std::string id;
    std::string room;  // the quest's room (quests only)
    double order = 0;  // mean hand-in order over the runs that finished it (quests only)
    int finished = 0;  // runs that handed it in (quests) or finished it (rooms)
    Spread energy, minutes, waitMinutes, taps, merges, goldEarned, diamondsEarned, fillMean;
    int stuckNoMove = 0, stuckFullBoard = 0, stuckNoEnergy = 0;  // over every run
    double estimate = -1;  // rooms: the content check's expected energy (-1: none)
};

struct LabSummary {
    int runs = 0;
    int finishedRuns = 0;                    // runs that finished every room they played
    std::vector<StepSummary> quests;         // by mean hand-in order; never finished ones last
    std::vector<StepSummary> rooms;          // in the rooms' order
    std::vector<std::string> neverFinished;  // quests no run handed in
    std::vector<std::string> failures;       // "seed N: reason" of runs that stopped early
    LabTargets targets;                      // the figures the economy is tuned to
};

// `estimates`: the content check's expected energy by room id (may be empty).
LabSummary Summarise(const std::vector<RunResult>& runs,
                     const std::map<std::string, double>& estimates = {});

// Writes quests.csv, rooms.csv, report.json and summary.txt into options.out.
void WriteReport(const LabOptions& options, const std::vector<RunResult>& runs,
                 const LabSummary& summary);
std::string SummaryText(const LabOptions& options, const LabSummary& summary);
engine::Json ReportJson(const LabOptions& options, const std::vector<RunResult>& runs,
                        const LabSummary& summary);

}  // namespace balance
