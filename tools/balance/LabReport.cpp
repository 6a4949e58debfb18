/*
 * Condenses the results of many runs into spreads per quest and per room and writes them as CSV,
 * JSON and plain text. Summarise groups the counters by id in Gathered, which turns each list of
 * per-run values into a Spread through SpreadOf and Quantile. WriteReport needs both the runs and
 * their summary: the CSV rows come from the raw runs, the text from the summary, and the JSON from
 * both. The summary therefore has to be built from the same runs that are passed with it.
 */
#include "tools/balance/LabReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace balance {

// Interpolates linearly between the two nearest values, so the input must be in ascending order
// and q between 0 and 1. For {10, 20, 40} and q = 0.25 the position is 0.25 * 2 = 0.5, halfway
// from 10 to 20, which gives 15. An empty list gives 0.
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    // At q = 1 lo is already the last index, so lo + 1 would read past the end without the clamp.
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}

namespace {

// Prints with fixed decimals and then drops the zeros that carry nothing: 2.50 becomes "2.5" and
// 3.00 becomes "3". A tiny negative such as -0.001 is rounded to "-0.00" and trimmed to "-0",
// which the last line turns into "0".
std::string Number(double v, int decimals = 2) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << v;
    std::string text = s.str();
    // Trimming is limited to text with a decimal point; with 0 decimals 100 prints as "100" and
    // would otherwise shrink to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// The per-run values of one step (a quest or a room) gathered before they are summarised.
struct Gathered {
    // One entry per run that finished the step, in the order of the runs; Add extends the lists
    // together, so they keep equal lengths and the size of energy serves as the number of finished
    // runs.
    std::vector<double> energy, minutes, waitMinutes, taps, merges, gold, diamonds, fill;
    double orderSum = 0;
    int stuckNoMove = 0, stuckFullBoard = 0, stuckNoEnergy = 0;

    void Add(const Counters& c) {
        energy.push_back(c.energySpent);
        minutes.push_back(c.gameSeconds / 60);
        waitMinutes.push_back(c.waitSeconds / 60);
        taps.push_back(c.taps);
        merges.push_back(c.merges);
        gold.push_back(c.goldEarned);
        diamonds.push_back(c.diamondsEarned);
        fill.push_back(c.fillMean());
        stuckNoMove += c.stuckNoMove;
        stuckFullBoard += c.stuckFullBoard;
        stuckNoEnergy += c.stuckNoEnergy;
    }
    // The lists become spreads, while the stuck counts go over as totals across the runs. SpreadOf
    // takes its argument by value, so the lists here stay unsorted.
    void Into(StepSummary& s) const {
        s.energy = SpreadOf(energy);
        s.minutes = SpreadOf(minutes);
        s.waitMinutes = SpreadOf(waitMinutes);
        s.taps = SpreadOf(taps);
        s.merges = SpreadOf(merges);
        s.goldEarned = SpreadOf(gold);
        s.diamondsEarned = SpreadOf(diamonds);
        s.fillMean = SpreadOf(fill);
        s.stuckNoMove = stuckNoMove;
        s.stuckFullBoard = stuckFullBoard;
        s.stuckNoEnergy = stuckNoEnergy;
    }
};

// The names must stay in the same order and number as the values in CounterRow; a new counter has
// to go into both at the same position, or the later CSV columns shift.
const char* CounterHeader =
    "taps,spawn_taps,merges,energy_spent,energy_restored,energy_bought,gold_earned,gold_spent,"
    "diamonds_earned,diamonds_spent,game_s,wait_s,away_s,board_fill_mean,board_fill_max,sold,"
    "parked,"
    "from_queue,chests_opened,shop_buys,stuck_no_move,stuck_full_board,stuck_no_energy";

std::string CounterRow(const Counters& c) {
    std::ostringstream s;
    s << c.taps << ',' << c.spawnTaps << ',' << c.merges << ',' << c.energySpent << ','
      << c.energyRestored << ',' << c.energyBought << ',' << c.goldEarned << ',' << c.goldSpent
      << ',' << c.diamondsEarned << ',' << c.diamondsSpent << ',' << Number(c.gameSeconds, 1) << ','
      << Number(c.waitSeconds, 1) << ',' << Number(c.awaySeconds, 1) << ','
      << Number(c.fillMean(), 3) << ',' << Number(c.fillMax, 3) << ',' << c.sold << ',' << c.parked
      << ',' << c.fromQueue << ',' << c.chestsOpened << ',' << c.shopBuys << ',' << c.stuckNoMove
      << ',' << c.stuckFullBoard << ',' << c.stuckNoEnergy;
    return s.str();
}

engine::Json SpreadJson(const Spread& s) {
    return {{"min", s.min}, {"q1", s.q1},     {"median", s.median}, {"q3", s.q3},
            {"max", s.max}, {"mean", s.mean}, {"runs", s.n}};
}

engine::Json StepJson(const StepSummary& s) {
    engine::Json j = {{"id", s.id},
                      {"finishedRuns", s.finished},
                      {"energySpent", SpreadJson(s.energy)},
                      {"gameMinutes", SpreadJson(s.minutes)},
                      {"waitMinutes", SpreadJson(s.waitMinutes)},
                      {"taps", SpreadJson(s.taps)},
                      {"merges", SpreadJson(s.merges)},
                      {"goldEarned", SpreadJson(s.goldEarned)},
                      {"diamondsEarned", SpreadJson(s.diamondsEarned)},
                      {"boardFillMean", SpreadJson(s.fillMean)},
                      {"stuck",
                       {{"noMove", s.stuckNoMove},
                        {"fullBoard", s.stuckFullBoard},
                        {"noEnergy", s.stuckNoEnergy}}}};
    // Summarise sets a room for finished quests alone, so room steps and quests no run finished
    // come out without these two keys.
    if (!s.room.empty()) {
        j["room"] = s.room;
        j["meanOrder"] = s.order;
    }
    // A negative estimate stands for none; SummaryText uses the same test and prints "-" there.
    if (s.estimate >= 0) j["expectedEnergy"] = s.estimate;
    return j;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps "\n" as it is on every platform, and trunc replaces the file of an earlier
    // report.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Gives the median with the extremes behind it, for example "12 (8-20)".
std::string Range(const Spread& s, int decimals = 0) {
    return Number(s.median, decimals) + " (" + Number(s.min, decimals) + "-" +
           Number(s.max, decimals) + ")";
}

}  // namespace

// Works on its own copy because Quantile needs sorted input. With no values the result has n = 0
// and its other fields stay at their defaults, so a reader should look at the run count before
// trusting the numbers.
Spread SpreadOf(std::vector<double> values) {
    Spread s;
    s.n = static_cast<int>(values.size());
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.min = values.front();
    s.max = values.back();
    s.q1 = Quantile(values, 0.25);
    s.median = Quantile(values, 0.5);
    s.q3 = Quantile(values, 0.75);
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(s.n);
    return s;
}

// Makes one pass over the runs to gather counters by id, then builds the quest and room rows from
// the gathered lists. The maps iterate in id order, so the order for display is restored
// separately: quests by their mean position, rooms by the order in which the runs first name them.
LabSummary Summarise(const std::vector<RunResult>& runs,
                     const std::map<std::string, double>& estimates) {
    LabSummary summary;
    summary.runs = static_cast<int>(runs.size());
    std::map<std::string, Gathered> quests, rooms;
    std::map<std::string, std::string> roomOf;
    std::vector<std::string> roomOrder;
    std::set<std::string> seen;
    for (const RunResult& run : runs) {
        if (run.finished)
            ++summary.finishedRuns;
        else
            summary.failures.push_back("seed " + std::to_string(run.seed) + ": " +
                                       (run.stopReason.empty() ? "stopped" : run.stopReason));
        for (const QuestResult& q : run.quests) {
            quests[q.id].Add(q.counters);
            quests[q.id].orderSum += q.order;
            roomOf[q.id] = q.room;
        }
        for (const RoomResult& r : run.rooms) {
            // The room is noted even when this run did not finish it, so that it still gets a row
            // in the report.
            if (std::find(roomOrder.begin(), roomOrder.end(), r.id) == roomOrder.end())
                roomOrder.push_back(r.id);
            // Counters of a room broken off midway would pull the spreads down, so they are left
            // out.
            if (r.finished) rooms[r.id].Add(r.counters);
        }
        // These are quests this run left open; another run may have finished them, which is why
        // they are compared with quests further down.
        for (const std::string& id : run.unfinished)
            seen.insert(id);
    }
    for (auto& [id, g] : quests) {
        StepSummary s;
        s.id = id;
        s.room = roomOf[id];
        s.finished = static_cast<int>(g.energy.size());
        // finished is at least 1 here, because a quest enters the map together with its first Add.
        // A quest handed in as number 3 in one run and number 4 in another gets 3.5.
        s.order = g.orderSum / s.finished;
        g.Into(s);
        summary.quests.push_back(std::move(s));
    }
    // Quests with the same mean order keep the id order they come out of the map with, so the
    // report is the same each time.
    std::stable_sort(summary.quests.begin(), summary.quests.end(),
                     [](const StepSummary& a, const StepSummary& b) { return a.order < b.order; });
    // Appended after the sort, since these rows have no mean order to be sorted by; they end up
    // behind the finished quests, in id order.
    for (const std::string& id : seen)
        if (!quests.count(id)) {
            summary.neverFinished.push_back(id);
            StepSummary s;
            s.id = id;
            summary.quests.push_back(std::move(s));
        }
    for (const std::string& id : roomOrder) {
        StepSummary s;
        s.id = id;
        if (auto e = estimates.find(id); e != estimates.end()) s.estimate = e->second;
        auto it = rooms.find(id);
        // A room without a finished run has no entry here, and its row then keeps empty spreads
        // beside the estimate.
        if (it != rooms.end()) {
            s.finished = static_cast<int>(it->second.energy.size());
            it->second.Into(s);
        }
        summary.rooms.push_back(std::move(s));
    }
    summary.targets = TargetsOf(runs);
    return summary;
}

engine::Json ReportJson(const LabOptions& options, const std::vector<RunResult>& runs,
                        const LabSummary& summary) {
    engine::Json j;
    // The session length is written as 0 in continuous play, where the default of 20 minutes has
    // no effect and would mislead a reader.
    j["options"] = {{"seeds", options.seeds},
                    {"firstSeed", options.firstSeed},
                    {"rooms", options.rooms},
                    {"testAds", options.testAds},
                    {"guide", options.followGuide ? "follow" : "skip"},
                    {"clock", options.clock},
                    {"pace", options.pace},
                    {"sessionsPerDay", options.sessions},
                    {"sessionMinutes", options.sessions > 0 ? options.sessionMinutes : 0}};
    j["targets"] = TargetsJson(summary.targets);
    j["runs"] = summary.runs;
    j["finishedRuns"] = summary.finishedRuns;
    j["neverFinished"] = summary.neverFinished;
    j["failures"] = summary.failures;
    j["quests"] = engine::Json::array();
    for (const auto& q : summary.quests)
        j["quests"].push_back(StepJson(q));
    j["rooms"] = engine::Json::array();
    for (const auto& r : summary.rooms)
        j["rooms"].push_back(StepJson(r));
    j["perSeed"] = runs;
    return j;
}

// Builds the whole text in memory from the summary; the options are used for the heading that says
// how the runs were played.
std::string SummaryText(const LabOptions& options, const LabSummary& s) {
    std::ostringstream out;
    out << "balance lab: " << s.runs << " seed" << (s.runs == 1 ? "" : "s") << " from "
        << options.firstSeed << ", "
        << (options.rooms > 0
                ? std::to_string(options.rooms) + (options.rooms == 1 ? " room" : " rooms")
                : std::string("every room"))
        << ", tutorial " << (options.followGuide ? "followed" : "skipped") << ", ";
    if (options.sessions > 0)
        out << options.sessions << " session" << (options.sessions == 1 ? "" : "s") << " a day of "
            << Number(options.sessionMinutes, 0) << " minutes\n";
    else
        out << "continuous play\n";
    out << s.finishedRuns << " of " << s.runs << " runs finished every room";
    for (const auto& f : s.failures)
        out << "\n  " << f;
    out << "\n\nper room (median, min-max over the seeds that finished it; expected: the "
           "content check's energy from the spawn weights):\n";
    // std::left stays in force for the rest of the stream, while setw covers just the next item,
    // so each column sets its width again. The widths must match those of the rows below.
    out << std::left << std::setw(12) << "room" << std::setw(10) << "finished" << std::setw(20)
        << "energy" << std::setw(20) << "game minutes" << std::setw(20) << "of it waiting"
        << std::setw(20) << "taps" << std::setw(10) << "expected"
        << "stuck (energy/full/no move)\n";
    for (const auto& r : s.rooms) {
        // The fraction is joined into one string first, so that setw pads the whole cell such as
        // "3/10" and not just its first number.
        out << std::setw(12) << r.id << std::setw(10)
            << (std::to_string(r.finished) + "/" + std::to_string(s.runs)) << std::setw(20)
            << Range(r.energy) << std::setw(20) << Range(r.minutes) << std::setw(20)
            << Range(r.waitMinutes) << std::setw(20) << Range(r.taps) << std::setw(10)
            << (r.estimate >= 0 ? Number(r.estimate, 0) : "-") << r.stuckNoEnergy << "/"
            << r.stuckFullBoard << "/" << r.stuckNoMove << "\n";
    }
    // The list holds pointers into s.quests, which allows sorting by cost without copying the rows
    // or disturbing the summary's order. Quests no run finished are left out because they have no
    // energy values.
    std::vector<const StepSummary*> costly;
    for (const auto& q : s.quests)
        if (q.finished > 0) costly.push_back(&q);
    // Highest median first; quests of equal cost stay in play order because the sort is stable.
    std::stable_sort(costly.begin(), costly.end(), [](const StepSummary* a, const StepSummary* b) {
        return a->energy.median > b->energy.median;
    });
    out << "\nmost energy per quest (median, min-max):";
    for (std::size_t i = 0; i < costly.size() && i < 5; ++i)
        out << "\n  " << std::setw(24) << costly[i]->id << Range(costly[i]->energy) << " energy, "
            << Range(costly[i]->minutes) << " min";
    // Where the player runs out of energy: the quests with the most waits for it.
    std::vector<const StepSummary*> dry;
    for (const auto& q : s.quests)
        if (q.stuckNoEnergy > 0) dry.push_back(&q);
    std::stable_sort(dry.begin(), dry.end(), [](const StepSummary* a, const StepSummary* b) {
        return a->stuckNoEnergy > b->stuckNoEnergy;
    });
    out << "\nout of energy (waits for it over all runs):";
    if (dry.empty()) out << " never";
    // i ? "," : "" puts the comma before each entry but the first, so a list shorter than five
    // ends without one.
    for (std::size_t i = 0; i < dry.size() && i < 5; ++i)
        out << (i ? "," : "") << " " << dry[i]->id << " " << dry[i]->stuckNoEnergy;
    int full = 0, noMove = 0;
    for (const auto& r : s.rooms) {
        full += r.stuckFullBoard;
        noMove += r.stuckNoMove;
    }
    out << "\nfull board with nothing to sell or park: " << full
        << "; nothing to do or wait for: " << noMove;
    out << "\nquests no run finished: ";
    if (s.neverFinished.empty()) out << "none";
    for (std::size_t i = 0; i < s.neverFinished.size(); ++i)
        out << (i ? ", " : "") << s.neverFinished[i];
    out << "\n\n" << TargetsText(s.targets);
    return out.str();
}

// Writes one CSV row per run and step, keeping the single values that the summary merges. Room
// rows carry a 0 or 1 for finished, so unfinished rooms are present here although Summarise leaves
// their counters out of the spreads.
void WriteReport(const LabOptions& options, const std::vector<RunResult>& runs,
                 const LabSummary& summary) {
    std::filesystem::create_directories(options.out);
    std::ostringstream quests, rooms;
    quests << "seed,room,quest,order,handed_in_at_s," << CounterHeader << "\n";
    rooms << "seed,room,finished," << CounterHeader << "\n";
    for (const RunResult& run : runs) {
        for (const QuestResult& q : run.quests)
            quests << run.seed << ',' << q.room << ',' << q.id << ',' << q.order << ','
                   << Number(q.handedInAt, 1) << ',' << CounterRow(q.counters) << "\n";
        for (const RoomResult& r : run.rooms)
            rooms << run.seed << ',' << r.id << ',' << (r.finished ? 1 : 0) << ','
                  << CounterRow(r.counters) << "\n";
    }
    // The folder exists by now, and WriteFile throws on an error it sees, in which case the files
    // after it are not written.
    WriteFile(options.out / "quests.csv", quests.str());
    WriteFile(options.out / "rooms.csv", rooms.str());
    WriteFile(options.out / "report.json", ReportJson(options, runs, summary).dump(1) + "\n");
    WriteFile(options.out / "summary.txt", SummaryText(options, summary));
}

}  // namespace balance
