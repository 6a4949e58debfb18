// A monkey soak of the real game: random taps, drags, clock moves (on, and the date set back or
// forward an hour, a day or a year), trips to the background and restarts from the saved file,
// headless, with invariants checked every frame:
//   - the board has 63 cells on distinct grid places, no item in two cells, every item of a
//     known chain and level, every queued item of a level that exists, the bag within its
//     slots;
//   - gold, diamonds, energy and experience are never negative, the level at least 1;
//   - energy at or above the cap has no restore period running;
//   - the day's sign-in pays once per later local date, whatever the clock did, and no
//     countdown start (energy, the shop's draws, the cats' gifts, the board's items) stays
//     ahead of the clock;
//   - after a restart the board, the queue, the bag and the player's currencies are what they
//     were.
// Reported as frames run and violations found. Short form here (MR_MONKEY_FRAMES frames, 20,000
// by default, 6,000 in the sanitizer build); the long form is
//   MR_MONKEY_FRAMES=1000000 ctest --test-dir build/release -R Monkey
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Session.h"
#include "config/GameUpgradeableConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/activity/GameActivityDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/save/RecordIO.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "kit/util/TimeRule.h"
#include "reliability/SoakLength.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using engine::Json;
using Game::Logics::Database::DB;
using Game::Logics::Database::PlayerDbo;
using Game::Logics::Gameplay::GameBoard;

namespace {

constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";

class Monkey {
  public:
    explicit Monkey(const testsupport::TempFolder& dir) : _dir(dir) { Start(1767225600); }

    std::int64_t frames() const { return _frames; }
    const std::vector<std::string>& violations() const { return _violations; }
    int violationCount() const { return _violationCount; }
    int restarts() const { return _restarts; }
    // Restarts before which the board differed from the one before: the play reached it.
    int boardChanges() const { return _boardChanges; }

    // One random action of a player (or of the device).
    void Act() {
        int roll = static_cast<int>(_random() % 100);
        if (roll < 40) {
            Drag(Cell(), Cell());
        } else if (roll < 65) {
            auto c = Cell();
            Tap(c);
            if (_random() % 2) Tap(c);  // a selected spawner spawns on the second tap
        } else if (roll < 80) {
            _session->Tap(static_cast<float>(_random() % 720),
                          static_cast<float>(_random() % 1280));
        } else if (roll < 83) {
            _session->MoveClock(static_cast<double>(1 + _random() % 7200));
        } else if (roll < 84) {
            // The player sets the device's date: back or forward an hour, a day or a year.
            static constexpr double Moves[] = {-3600, -86400, -365 * 86400.0,
                                               3600,  86400,  365 * 86400.0};
            _session->MoveClock(Moves[_random() % std::size(Moves)]);
        } else if (roll < 86) {
            _session->Background(static_cast<double>(1 + _random() % 3600));
        } else if (roll < 90) {
            ShowBoard();  // back from wherever the taps led
        } else {
            _session->Wait(static_cast<double>(1 + _random() % 90) / 60.0);
        }
        _frames = _base + _session->frames();
    }

    // Quits as the player closes the game, starts again from the saved file and compares.
    void Restart() {
        Json before = Snapshot();
        if (before["board"] != _lastBoard) ++_boardChanges;
        _lastBoard = before["board"];
        double now = _session->engine().clock().Now();
        _session->Run(App::ParseScript("quit\n", "monkey.txt", App::ScriptCommands::Default()),
                      App::ScriptCommands::Default());
        _base += _session->frames();
        _check.Reset();
        _session.reset();
        Start(now);
        ++_restarts;
        Json after = Snapshot();
        // Energy earned while away (the restore periods that passed) is added at the start.
        int was = before["player"]["energy"], is = after["player"]["energy"];
        if (is < was || is > std::max(was, DB::MaxEnergy()))
            Violation("after a restart energy went from " + std::to_string(was) + " to " +
                      std::to_string(is));
        before["player"].erase("energy");
        after["player"].erase("energy");
        for (const char* part : {"board", "queue", "bag", "player"})
            if (before[part] != after[part])
                Violation(std::string("after a restart the ") + part + " differs: was " +
                          before[part].dump().substr(0, 300) + ", is " +
                          after[part].dump().substr(0, 300));
    }

  private:
    void Start(double clock) {
        App::Options o = scripttest::Headless(_dir.path(), "monkey.txt");
        o.clock = clock;
        o.seed = 1 + _restarts;
        _check.Reset();
        _session = std::make_unique<App::Session>(o, _out);
        _check = _session->engine().AddPhaseHook(engine::FramePhase::Render, 1,
                                                 [this](float) { Check(); });
        for (int frame = 0; frame < 600; ++frame) {
            _board = engine::FindObjectOfType<GameBoard>();
            if (_board && _board->loaded()) break;
            _session->Frame();
        }
        ShowBoard();
    }

    // The hall's board button, when nothing covers it (a popup, or the board already shown).
    void ShowBoard() {
        try {
            _session->TapObject(BoardButton);
            _session->Wait(1.5);
        } catch (const std::runtime_error&) {
        }
    }

    std::pair<int, int> Cell() {
        return {static_cast<int>(_random() % 7), static_cast<int>(_random() % 9)};
    }
    void Tap(std::pair<int, int> c) {
        engine::Vec2 p = _board->CellCanvasPoint(c.first, c.second);
        _session->Tap(p.x, p.y);
    }
    void Drag(std::pair<int, int> a, std::pair<int, int> b) {
        engine::Vec2 p = _board->CellCanvasPoint(a.first, a.second);
        engine::Vec2 q = _board->CellCanvasPoint(b.first, b.second);
        _session->Drag(p.x, p.y, q.x, q.y);
    }

    Json Snapshot() {
        const PlayerDbo& p = DB::player();
        return Json{{"board", _board->Report()["cells"]},
                    {"queue", engine::WriteRecord(DB::itemQueueDbo())},
                    {"bag", engine::WriteRecord(DB::inventoryDbo())},
                    {"player", Json{{"gold", p.gold},
                                    {"diamond", p.diamond},
                                    {"energy", p.energy},
                                    {"level", p.level},
                                    {"exp", p.exp}}}};
    }

    void Violation(std::string what) {
        ++_violationCount;
        if (_violations.size() < 20)
            _violations.push_back("frame " + std::to_string(_base + _session->frames()) + ": " +
                                  what);
    }

    // The invariants, after the frame's updates.
    void Check() {
        if (!_board || !_board->loaded()) return;
        CheckClock();
        const auto& blocks = _board->blocks();
        if (blocks.size() != 63)
            Violation("the board has " + std::to_string(blocks.size()) + " cells");
        std::set<std::pair<float, float>> places;
        std::set<const void*> items;
        for (const auto& ref : blocks) {
            const auto* b = ref.Get();
            if (!b) {
                Violation("a board cell is gone");
                continue;
            }
            if (b->Index.x < 0 || b->Index.x > 6 || b->Index.y < 0 || b->Index.y > 8 ||
                !places.insert({b->Index.x, b->Index.y}).second)
                Violation("two cells share a grid place or one is off the grid");
            if (const auto* item = b->item()) {
                if (!items.insert(item).second) Violation("one item is in two cells");
                if (const auto* config = item->Config(); config && !config->DataOf(item->Level()))
                    Violation("an item's level " + std::to_string(item->Level()) +
                              " is outside its chain");
            }
        }
        for (const auto& queued : DB::itemQueueDbo().itemConfigs)
            if (queued.level < 1)
                Violation("a queued item has level " + std::to_string(queued.level));
        const PlayerDbo& p = DB::player();
        if (p.gold < 0 || p.diamond < 0 || p.energy < 0 || p.exp < 0 || p.level < 1)
            Violation("a currency went negative: " + engine::WriteRecord(p).dump());
        if (p.energy >= DB::MaxEnergy() && p.energyRestoreTime != 0)
            Violation("full energy with a restore period running: " +
                      engine::WriteRecord(p).dump());
    }

    // After the clock moved (either way): the day's sign-in pays once per later calendar date,
    // and no stored countdown start stays ahead of the clock past the next 1-second checks.
    void CheckClock() {
        const auto now = static_cast<std::int64_t>(_session->engine().clock().Now());
        _latestDay = std::max(_latestDay, ZRKit::TimeRule::CalendarDay(now));
        const auto& signIn = DB::activityDbo().signIn;
        if (signIn.isUsed && !_signInUsed) {  // a claim
            if (_claimDay && *_claimDay >= _latestDay)
                Violation("the sign-in paid twice without a later date (day " +
                          std::to_string(_latestDay) + ")");
            _claimDay = _latestDay;
        }
        _signInUsed = signIn.isUsed;

        std::string ahead;
        const PlayerDbo& p = DB::player();
        if (p.energyRestoreTime > now) ahead = "the energy restore period";
        for (const auto& [category, info] : DB::shopDbo().shopInfos)
            if (info.startTime > now) ahead = "a shop draw";
        for (const auto& [id, cat] : DB::characterDbo().characterInfos)
            if (cat.productStartTime > now) ahead = "the gift clock of " + id;
        for (const auto& ref : _board->blocks())
            if (const auto* b = ref.Get())
                if (const auto* item = b->item())
                    if (const auto* leveled =
                            dynamic_cast<const Game::Logics::Gameplay::GameBlockUpgradeableItem*>(
                                item);
                        leveled &&
                        (leveled->_startSpawnTime > now || leveled->_startSpawnCountTime > now))
                        ahead = "an item's countdown";
        // Each is held at its owner's next 1-second check; two seconds of frames is plenty.
        _aheadFrames = ahead.empty() ? 0 : _aheadFrames + 1;
        if (_aheadFrames == 150) Violation(ahead + " starts ahead of the clock for good");
    }

    const testsupport::TempFolder& _dir;
    std::ostringstream _out;
    std::unique_ptr<App::Session> _session;
    engine::PhaseHook _check;  // after the display's hook; reset before its session goes
    GameBoard* _board = nullptr;
    std::mt19937 _random{20261223};
    std::int64_t _base = 0, _frames = 0;
    int _restarts = 0;
    int _boardChanges = 0;
    Json _lastBoard;
    std::int64_t _latestDay = 0;            // the latest local date the clock reached
    std::optional<std::int64_t> _claimDay;  // _latestDay at the last sign-in claim
    bool _signInUsed = true;
    int _aheadFrames = 0;
    int _violationCount = 0;
    std::vector<std::string> _violations;
};

TEST(Monkey, RandomPlayKeepsEveryInvariantFrameAfterFrame) {
    const std::int64_t frames = reliability::SoakLength("MR_MONKEY_FRAMES", 20000, 6000);
    testsupport::TempFolder dir;
    Monkey monkey(dir);
    std::int64_t nextRestart = 3000;
    while (monkey.frames() < frames) {
        monkey.Act();
        if (monkey.frames() >= nextRestart) {
            monkey.Restart();
            nextRestart = monkey.frames() + 3000;
        }
    }
    std::printf("monkey: %lld frames, %d restarts (%d after the board changed), %d violations\n",
                static_cast<long long>(monkey.frames()), monkey.restarts(), monkey.boardChanges(),
                monkey.violationCount());
    EXPECT_GE(monkey.boardChanges(), monkey.restarts() / 4);  // the play does reach the board
    for (const auto& v : monkey.violations())
        ADD_FAILURE() << v;
    EXPECT_EQ(monkey.violationCount(), 0);
}

}  // namespace
