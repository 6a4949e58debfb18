/*
 * Boils the play-throughs down to a handful of economy figures and holds each against a goal.
 * TargetsOf gathers samples per run, leaving out runs where a figure has no meaning, and takes
 * medians; room energy is pooled by room first and the widest room wins. TargetsJson and
 * TargetsText both walk the Goals table, so a row there is what puts a figure and its goal into
 * the two outputs. A figure without samples stays empty and counts as not met.
 */
#include "tools/balance/LabTargets.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "tools/balance/LabReport.h"

namespace balance {
namespace {

// An empty list gives no value rather than a zero, so a figure nobody measured is not mistaken for
// a measured 0.
std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    return SpreadOf(std::move(values)).median;
}

// A goal: the figure's name in report.json, its words, and its bounds.
struct Goal {
    const char* key;
    const char* words;
    std::optional<double> low, high;
    // A pointer to member, so one table serves any LabTargets and TargetsText can tell rows apart
    // by comparing it.
    std::optional<double> LabTargets::*figure;
};

// Each row needs at least one bound: GoalText reads the high one unchecked when there is no low
// one.
const Goal Goals[] = {
    {"days", "days until the last room is done", 10, std::nullopt, &LabTargets::days},
    {"firstEnergyOutMinutes", "minutes played until energy first runs out", 12, 20,
     &LabTargets::firstEnergyOutMinutes},
    {"waitingShare", "share of the time played only waiting", std::nullopt, 0.35,
     &LabTargets::waitingShare},
    {"openQuests", "quests open at once", 3, std::nullopt, &LabTargets::openQuests},
    {"goldSpentShare", "gold spent over gold earned", 0.6, std::nullopt,
     &LabTargets::goldSpentShare},
    {"roomEnergySpread", "largest p90/p10 of a room's energy", std::nullopt, 2,
     &LabTargets::roomEnergySpread},
    {"forcedAds", "ads the player did not choose, per run", std::nullopt, 0,
     &LabTargets::forcedAds},
    {"endLevel", "player level at the end", 15, std::nullopt, &LabTargets::endLevel},
};

// Bounds are inclusive and an absent one passes: 12 and 20 both meet 12-20, while a forcedAds
// median of 0.5 fails its high of 0.
bool Met(const Goal& g, double v) {
    return (!g.low || v >= *g.low) && (!g.high || v <= *g.high);
}

std::string Number(double v) {
    std::ostringstream s;
    // The size is tested before rounding: 0.35 prints as 0.35, 12 as 12.0 and 9.996 as 10.00.
    s << std::fixed << std::setprecision(std::fabs(v) < 10 ? 2 : 1) << v;
    return s.str();
}

std::string GoalText(const Goal& g) {
    if (g.low && g.high) return Number(*g.low) + "-" + Number(*g.high);
    if (g.low) return ">= " + Number(*g.low);
    return "<= " + Number(*g.high);
}

}  // namespace

LabTargets TargetsOf(const std::vector<RunResult>& runs) {
    LabTargets t;
    std::vector<double> days, energyOut, waiting, open, goldShare, ads, level;
    std::map<std::string, std::vector<double>> roomEnergy;
    for (const RunResult& run : runs) {
        // Quests are in hand-in order, so the last one's time is the length of the run; 864000
        // seconds give 10 days.
        if (run.finished && !run.quests.empty())
            days.push_back(run.quests.back().handedInAt / 86400);
        // -1 marks a run whose energy never ran out; 0 is a real time and is kept.
        if (run.firstEnergyOutSeconds >= 0) energyOut.push_back(run.firstEnergyOutSeconds / 60);
        if (run.total.gameSeconds > 0) {
            waiting.push_back(run.total.waitSeconds / run.total.gameSeconds);
            // Quest-seconds over seconds: two quests open for all of 600 seconds give 1200 / 600 =
            // 2.
            open.push_back(run.openQuestSeconds / run.total.gameSeconds);
        }
        // The cast keeps integer division from cutting 60 / 100 to 0.
        if (run.total.goldEarned > 0)
            goldShare.push_back(static_cast<double>(run.total.goldSpent) / run.total.goldEarned);
        ads.push_back(run.forcedAds);
        level.push_back(run.end.level);
        for (const RoomResult& r : run.rooms)
            if (r.finished) roomEnergy[r.id].push_back(r.counters.energySpent);
    }
    t.days = Median(days);
    t.firstEnergyOutMinutes = Median(energyOut);
    t.energyOutRuns = static_cast<int>(energyOut.size());
    t.waitingShare = Median(waiting);
    t.openQuests = Median(open);
    t.goldSpentShare = Median(goldShare);
    t.forcedAds = Median(ads);
    t.endLevel = Median(level);
    for (auto& [room, energy] : roomEnergy) {
        std::sort(energy.begin(), energy.end());
        const double p10 = Quantile(energy, 0.1), p90 = Quantile(energy, 0.9);
        // A ratio over zero has no meaning, so such a room is passed over.
        if (p10 <= 0) continue;
        // A p10 of 40 and a p90 of 100 give 2.5. On a tie the room first in id order stays.
        if (!t.roomEnergySpread || p90 / p10 > *t.roomEnergySpread) {
            t.roomEnergySpread = p90 / p10;
            t.spreadRoom = room;
        }
    }
    return t;
}

engine::Json TargetsJson(const LabTargets& t) {
    engine::Json j = engine::Json::object();
    engine::Json goals = engine::Json::object();
    for (const Goal& g : Goals) {
        const std::optional<double>& v = t.*g.figure;
        j[g.key] = v ? engine::Json(*v) : engine::Json(nullptr);
        engine::Json goal = engine::Json::object();
        if (g.low) goal["min"] = *g.low;
        if (g.high) goal["max"] = *g.high;
        goal["met"] = v && Met(g, *v);
        goals[g.key] = goal;
    }
    j["energyOutRuns"] = t.energyOutRuns;
    j["spreadRoom"] = t.spreadRoom;
    j["goals"] = goals;
    return j;
}

std::string TargetsText(const LabTargets& t) {
    std::ostringstream out;
    out << "targets (median over the seeds; goal; met):\n";
    for (const Goal& g : Goals) {
        const std::optional<double>& v = t.*g.figure;
        out << "  " << std::left << std::setw(24) << g.key << std::setw(10)
            << (v ? Number(*v) : "-") << std::setw(12) << GoalText(g)
            << (v && Met(g, *v) ? "met    " : "not met") << "  " << g.words;
        if (g.figure == &LabTargets::firstEnergyOutMinutes)
            out << " (" << t.energyOutRuns << " runs ran out)";
        if (g.figure == &LabTargets::roomEnergySpread && !t.spreadRoom.empty())
            out << " (" << t.spreadRoom << ")";
        out << "\n";
    }
    return out.str();
}

}  // namespace balance
