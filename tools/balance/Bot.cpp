// The bot's run and its bookkeeping; the board's moves are in BotBoard.cpp, the hall's in
// BotHall.cpp.
#include "tools/balance/Bot.h"

#include <algorithm>
#include <limits>

#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "sdk/ad/AdShows.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;
using Gameplay::GameBoard;

PlayerTotals Totals() {
    return {DB::player().gold, DB::player().diamond, DB::player().energy, DB::player().level,
            DB::player().exp};
}

}  // namespace

Bot::Bot(LabGame& game, BotOptions options) : _game(game), _options(options) {
    _run.seed = options.seed;
}

// Runs one game from boot to the end of the run and returns the record. The loop stops when the
// rooms are done, a limit is passed, a session fails to start or Decide finds nothing to do; the
// results are then gathered before the game is ended.
RunResult Bot::Play() {
    std::string why;
    if (!_game.Boot(why)) {
        _run.stopReason = why;
        _game.End();
        return _run;
    }
    if (_options.onBooted) _options.onBooted(_game);
    _ledger.Reset(*_game.board(), DB::inventoryDbo().itemConfigs);
    CountHandIns();  // what a new game has handed in already is not the run's
    // The ids stay in _counted, so these quests are not counted again, while the emptied list
    // makes the run's first hand-in number 1.
    _run.quests.clear();
    _closedSpans = {};
    _outcome = ItemLedger::Outcome::Other;
    // Read after the boot, so start-up time is not part of the elapsed time.
    _startClock = _game.Clock();
    _sessionStartClock = _startClock;
    _run.start = Totals();
    while (!RoomsDone()) {
        if (SessionLeft() <= 0) {
            const Counters before = Cumulative();
            if (!NextSession(why)) {
                _run.stopReason = why;
                break;
            }
            Book(before);
            continue;
        }
        // Elapsed follows the game clock, so time spent away between sessions counts towards this
        // limit too.
        if (Elapsed() > _options.maxGameSeconds) {
            _run.stopReason = "out of game time";
            break;
        }
        // Counted before the move: with a limit of 100, a hundred decisions are made and the next
        // turn stops the run.
        if (++_decisions > _options.maxDecisions) {
            _run.stopReason = "out of moves";
            break;
        }
        if (!Decide()) {
            _run.stopReason = _run.stuck.empty() ? "stuck" : "stuck: " + _run.stuck.back().detail;
            break;
        }
    }
    // Judged by the rooms, not by how the loop ended: if the last move finished them, the reason
    // becomes "done" even when Decide returned false.
    _run.finished = RoomsDone();
    if (_run.finished) _run.stopReason = "done";

    // What the save says at the end, and what was never handed in.
    _run.end = Totals();
    const Gameplay::GameQuestCategory* category = DB::questCategory();
    for (std::size_t r = 0; category && r < category->graphs.size(); ++r) {
        const auto& area = *category->graphs[r];
        RoomResult room{area.id, category->IsAreaCompleted(&area, DB::questDbo()), {}};
        for (const QuestResult& q : _run.quests)
            if (q.room == area.id) room.counters.Add(q.span);
        for (const auto& node : area.nodes())
            if (auto* quest = dynamic_cast<const Gameplay::GameQuestNode*>(node.get());
                quest && quest->questConfig) {
                const std::string& id = quest->questConfig->id;
                // Completed quests are listed from every room, unfinished ones only from the first
                // _options.rooms. With 2 rooms asked for, a quest done in the third is listed, an
                // open one there is not.
                if (DB::questDbo().IsCompleted(id))
                    _run.completed.push_back(id);
                else if (static_cast<int>(r) < _options.rooms)
                    _run.unfinished.push_back(id);
            }
        if (static_cast<int>(r) < _options.rooms) _run.rooms.push_back(room);
    }
    // What happened after the last hand-in belongs to no quest but counts in the total.
    _run.total = Cumulative();
    // Every ad the game asked for that the bot did not choose.
    _run.forcedAds = std::max(0, AdsAsked() - _run.adsChosen);
    _run.wasted = _ledger.wasted();
    _run.left = _ledger.Left();
    _run.frames = _game.frames();
    _game.End();
    return _run;
}

int Bot::RoomsFinished() const {
    const Gameplay::GameQuestCategory* category = DB::questCategory();
    if (!category) return 0;
    int done = 0;
    for (const auto& area : category->graphs)
        if (category->IsAreaCompleted(area.get(), DB::questDbo())) ++done;
    return done;
}

bool Bot::RoomsDone() const {
    const Gameplay::GameQuestCategory* category = DB::questCategory();
    if (!category) return false;
    // Asking for more rooms than the config has ends at the last one: 10 asked of 4 means 4.
    // Without a category the answer is false, so a run can only end by another limit.
    return RoomsFinished() >=
           std::min<int>(_options.rooms, static_cast<int>(category->graphs.size()));
}

// One step of the run. CountHandIns must come before Book, because it sets the outcome to HandIn
// and adds the quest that Book then fills in.
bool Bot::Decide() {
    const Counters before = Cumulative();
    _outcome = ItemLedger::Outcome::Other;
    const bool goOn = DecideMove();
    CountHandIns();
    Book(before);
    return goOn;
}

// Closed spans plus the open one. Finish only moves counters from one to the other, so the
// difference of two readings stays right across a hand-in.
Counters Bot::Cumulative() const {
    Counters all = _closedSpans;
    all.Add(_current);
    return all;
}

void Bot::Book(const Counters& before) {
    const GameBoard* board = _game.board();
    if (!board) return;
    const bool handedIn = _outcome == ItemLedger::Outcome::HandIn;
    // The ledger receives only what this step added to the counters, the reading now minus the one
    // taken before it.
    Counters taken = _ledger.Move(*board, DB::inventoryDbo().itemConfigs,
                                  Difference(Cumulative(), before), _outcome);
    if (handedIn && !_run.quests.empty()) {
        QuestResult& q = _run.quests.back();
        // The fill figures are samples of the board over the quest's span, so they are kept from
        // the span, not from the ledger's result.
        taken.fillSum = q.span.fillSum;
        taken.fillSamples = q.span.fillSamples;
        taken.fillMax = q.span.fillMax;
        q.counters = taken;
    }
}

// Tries things in a fixed order, and the first that acts ends the decision: let a view switch
// settle, close an ad, follow the guide, then play the view that is shown.
bool Bot::DecideMove() {
    // Refreshed first, since Charge weighs the passing seconds by the number of open quests held
    // here.
    _needs = QuestNeeds::Now();
    SampleFill();
    // Refusals hold only while the state stays the same. The clock is not in the print, so time
    // alone does not clear them, but a point of energy or an item becoming ready does.
    if (std::string print = Fingerprint(); print != _lastPrint) {
        _refused.clear();
        _lastPrint = std::move(print);
    }
    if (_game.ViewSwitching()) {
        _game.Settle();
        return true;
    }
    if (CloseAd()) return true;
    if (FollowGuide()) return true;
    return _game.BoardShown() ? OnBoard() : OnHall();
}

Bot::Snapshot Bot::Take() const {
    return {DB::player().gold, DB::player().diamond, DB::player().energy, _game.Clock()};
}

// Books the net change since the snapshot: gold going from 120 to 90 adds 30 to goldSpent, and a
// gain and a loss within the same stretch cancel out.
void Bot::Charge(const Snapshot& before, bool waiting) {
    Snapshot now = Take();
    auto split = [](int delta, int& earned, int& spent) {
        if (delta > 0) earned += delta;
        if (delta < 0) spent -= delta;
    };
    split(now.gold - before.gold, _current.goldEarned, _current.goldSpent);
    split(now.diamond - before.diamond, _current.diamondsEarned, _current.diamondsSpent);
    int energy = now.energy - before.energy;
    if (energy < 0) _current.energySpent -= energy;
    // Energy counts as restored only when it came while waiting; a gain during a move is left out.
    if (energy > 0 && waiting) _current.energyRestored += energy;
    const double passed = now.clock - before.clock;
    _current.gameSeconds += passed;
    if (waiting) _current.waitSeconds += passed;
    _playedSeconds += passed;
    // Quest-seconds: 10 s with 3 quests open add 30.
    _run.openQuestSeconds += passed * static_cast<double>(_needs.open.size());
}

// Splits the gap between sessions. Closed at 1000, reopened at 5000 and ready at 5004, it adds
// 4000 s away and 4 s of play.
void Bot::ChargeAway(const Snapshot& before, double reopened) {
    // The energy the closed game restored is the clock's; the start-up's own seconds are
    // played time.
    Snapshot opened = Take();
    if (opened.energy > before.energy) _current.energyRestored += opened.energy - before.energy;
    _current.awaySeconds += reopened - before.clock;
    const double booting = opened.clock - reopened;
    _current.gameSeconds += booting;
    _playedSeconds += booting;
    _run.openQuestSeconds += booting * static_cast<double>(_needs.open.size());
}

int Bot::AdsAsked() const {
    // The sessions before this one, and this session's game.
    return _adsAskedClosed + static_cast<int>(Game::Logics::SDK::AdShows::Get().asked());
}

// Can fall below zero when a move runs past the session's end, so Play tests for zero or less.
double Bot::SessionLeft() {
    if (_options.sessions.continuous()) return std::numeric_limits<double>::infinity();
    return _options.sessions.seconds - (_game.Clock() - _sessionStartClock);
}

// Cuts a wait to what the session has left: 120 s asked with 45 left gives 45, and an overrun
// session gives 0.
double Bot::WaitBudget(double seconds) {
    return std::max(0.0, std::min(seconds, SessionLeft()));
}

bool Bot::NextSession(std::string& why) {
    const double start = _options.sessions.Start(_startClock, ++_session);
    const Snapshot before = Take();
    if (const GameBoard* board = _game.board()) _ledger.Close(*board);
    // Set, not added, because AdsAsked already includes the closed sessions: 4 from before and 3
    // now make 7. It must be read before Reopen, while this session's count is still there.
    _adsAskedClosed = AdsAsked();
    if (!_game.Reopen(start, why)) {
        // _session starts counting at the first reopening, so the number shown is one higher.
        why = "session " + std::to_string(_session + 1) + " did not start: " + why;
        return false;
    }
    ChargeAway(before, start);
    _ledger.Reopen(*_game.board());
    _sessionStartClock = _game.Clock();
    ++_run.sessions;
    _refused.clear();
    // An empty print matches no real one, so the next decision starts with a fresh comparison.
    _lastPrint.clear();
    _waitingForEnergy = false;
    return true;
}

void Bot::Stuck(StuckKind kind, const std::string& detail) {
    _run.stuck.push_back({Elapsed(), kind, detail});
    switch (kind) {
        case StuckKind::NoMove:
            ++_current.stuckNoMove;
            break;
        case StuckKind::FullBoard:
            ++_current.stuckFullBoard;
            break;
        case StuckKind::NoEnergy:
            ++_current.stuckNoEnergy;
            break;
    }
}

// Finds newly completed quests by scanning every area. The insert into _counted comes last in the
// test, so an id is remembered only once completed and reaches Finish a single time.
void Bot::CountHandIns() {
    const Gameplay::GameQuestCategory* category = DB::questCategory();
    if (!category) return;
    for (const auto& area : category->graphs)
        for (const auto& node : area->nodes())
            if (auto* quest = dynamic_cast<const Gameplay::GameQuestNode*>(node.get());
                quest && quest->questConfig && DB::questDbo().IsCompleted(quest->questConfig->id) &&
                _counted.insert(quest->questConfig->id).second) {
                Finish(*quest->questConfig);
            }
}

void Bot::Finish(const Gameplay::GameQuestConfig& quest) {
    const Gameplay::GameQuestGraph* area =
        DB::questCategory() ? DB::questCategory()->AreaOf(quest.id) : nullptr;
    QuestResult result;
    result.id = quest.id;
    result.room = area ? area->id : "";
    result.order = static_cast<int>(_run.quests.size()) + 1;
    result.handedInAt = Elapsed();
    // The quest takes all counters since the previous hand-in; they are added to the closed spans
    // before being reset, or the totals would lose them.
    result.span = _current;
    _run.quests.push_back(std::move(result));
    _closedSpans.Add(_current);
    _current = {};
    _outcome = ItemLedger::Outcome::HandIn;
}

// Takes one sample per decision of the share of blocks in use: 30 of 60 gives 0.5. The sum and the
// sample count are kept so that a mean can be formed later.
void Bot::SampleFill() {
    auto* board = _game.board();
    if (!board) return;
    int filled = 0, all = 0;
    for (const auto& ref : board->blocks())
        if (const Block* b = ref.Get()) {
            ++all;
            if (!b->IsEmpty()) ++filled;
        }
    if (all == 0) return;
    const double fill = static_cast<double>(filled) / all;
    _current.fillSum += fill;
    ++_current.fillSamples;
    _current.fillMax = std::max(_current.fillMax, fill);
}

// Writes the state that bears on which moves are possible as text, to be compared with the
// previous decision's. Without a board it holds only the player's figures and the sizes of the bag
// and queue.
std::string Bot::Fingerprint() const {
    std::string print =
        std::to_string(DB::player().energy) + "/" + std::to_string(DB::player().gold) + "/" +
        std::to_string(DB::player().diamond) + "/" + std::to_string(DB::player().level) + "/" +
        std::to_string(DB::inventoryDbo().itemConfigs.size()) + "/" +
        std::to_string(DB::itemQueueDbo().itemConfigs.size());
    if (auto* board = _game.board())
        for (const auto& ref : board->blocks())
            if (const Block* b = ref.Get()) {
                const Item* item = b->leveledItem();
                print += ';';
                // The block's position as one number: (2, 4) gives 22.
                print +=
                    std::to_string(static_cast<int>(b->Index.x) * 9 + static_cast<int>(b->Index.y));
                if (item) {
                    print += item->Config() ? item->Config()->prefab->name : "?";
                    print += std::to_string(item->Level());
                    print += item->IsOpen() ? 'o' : 'c';
                    print += item->IsReady() ? 'r' : 'w';
                    print += std::to_string(item->SpawnCountLeft());
                }
                // The full lock is tested first, so a block that answers to both is marked F.
                if (b->IsFullLock())
                    print += 'F';
                else if (b->IsLock())
                    print += 'h';
            }
    return print;
}

double Bot::Elapsed() {
    return _game.Clock() - _startClock;
}

// Only a tap that reached its object is counted; on failure the reason is dropped and the caller
// gets false.
bool Bot::Act(const std::string& path) {
    std::string why;
    if (!_game.TapObject(path, why)) return false;
    ++_current.taps;
    return true;
}

}  // namespace balance
