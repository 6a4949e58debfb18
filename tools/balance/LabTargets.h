// The figures the economy is tuned to, over every play-through (medians over the seeds unless
// named), each beside its goal: how many days the rooms last, when energy first runs out, how
// much of a session is only waiting, how many quests are open at once, how much of the gold
// earned is spent, how far a room's energy spreads over the seeds, the ads the player did not
// choose and the player level at the end.
//
//   LabTargets t = TargetsOf(runs);
//   engine::Json j = TargetsJson(t);     // report.json's "targets"
//   std::cout << TargetsText(t);         // a line per figure with its goal
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tools/balance/PlayStats.h"

namespace balance {

struct LabTargets {
    // Days from the start until the last room played was done (runs that finished).
    std::optional<double> days;
    // Minutes played (the game open) until energy first ran out (runs where it did), and how
    // many runs that is.
    std::optional<double> firstEnergyOutMinutes;
    int energyOutRuns = 0;
    std::optional<double> waitingShare;    // time only waiting over time played
    std::optional<double> openQuests;      // quests open at once, over the time played
    std::optional<double> goldSpentShare;  // gold spent over gold earned
    // The largest over the rooms of p90 / p10 of the room's energy (runs that finished it).
    std::optional<double> roomEnergySpread;
    std::string spreadRoom;           // the room it is of
    std::optional<double> forcedAds;  // ads the player did not choose, per run
    std::optional<double> endLevel;   // player level at the end
};

LabTargets TargetsOf(const std::vector<RunResult>& runs);
// Every figure by its name (null where no run gave it), with "goals" beside them.
engine::Json TargetsJson(const LabTargets& targets);
// A line per figure: its value, its goal and whether it is met.
std::string TargetsText(const LabTargets& targets);

}  // namespace balance
