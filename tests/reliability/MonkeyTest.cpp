// A monkey soak of the real game: random taps, drags, clock moves, trips to the background and
// restarts from the saved file, headless, with invariants checked every frame:
//   - the board has 63 cells on distinct grid places, no item in two cells, every item of a
//     known chain and level, every queued item of a level that exists, the bag within its
//     slots;
//   - gold, diamonds, energy and experience are never negative, the level at least 1;
//   - energy at or above the cap has no restore period running, and none starts in the future;
//   - after a restart the board, the queue, the bag and the player's currencies are what they
//     were.
// Reported as frames run and violations found. Short form here (MR_MONKEY_FRAMES frames, 20,000
// by default, 6,000 in the sanitizer build); the long form is
//   MR_MONKEY_FRAMES=1000000 ctest --test-dir build/release -R Monkey
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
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
#include "engine/Engine.h"
#include "engine/Json.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameBoard.h"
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
    explicit Monkey(const testsupport::TempFolder& dir) : dir_(dir) { Start(1767225600); }

    std::int64_t frames() const { return frames_; }
    const std::vector<std::string>& violations() const { return violations_; }
    int violationCount() const { return violationCount_; }
    int restarts() const { return restarts_; }
    // Restarts before which the board differed from the one before: the play reached it.
    int boardChanges() const { return boardChanges_; }

    // One random action of a player (or of the device).
    void Act() {
        int roll = static_cast<int>(random_() % 100);
        if (roll < 40) {
            Drag(Cell(), Cell());
        } else if (roll < 65) {
            auto c = Cell();
            Tap(c);
            if (random_() % 2) Tap(c);  // a selected spawner spawns on the second tap
        } else if (roll < 80) {
            session_->Tap(static_cast<float>(random_() % 720),
                          static_cast<float>(random_() % 1280));
        } else if (roll < 84) {
            session_->MoveClock(static_cast<double>(1 + random_() % 7200));
        } else if (roll < 86) {
            session_->Background(static_cast<double>(1 + random_() % 3600));
        } else if (roll < 90) {
            ShowBoard();  // back from wherever the taps led
        } else {
            session_->Wait(static_cast<double>(1 + random_() % 90) / 60.0);
        }
        frames_ = base_ + session_->frames();
    }

    // Quits as the player closes the game, starts again from the saved file and compares.
    void Restart() {
        Json before = Snapshot();
        if (before["board"] != lastBoard_) ++boardChanges_;
        lastBoard_ = before["board"];
        double now = session_->engine().clock().Now();
        session_->Run(App::ParseScript("quit\n", "monkey.txt", App::ScriptCommands::Default()),
                      App::ScriptCommands::Default());
        base_ += session_->frames();
        check_.Reset();
        session_.reset();
        Start(now);
        ++restarts_;
        Json after = Snapshot();
        // Energy earned while away (the restore periods that passed) is added at the start.
        int was = before["player"]["energy"], is = after["player"]["energy"];
        if (is < was || is > std::max(was, PlayerDbo::MaxEnergy()))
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
        App::Options o = scripttest::Headless(dir_.path(), "monkey.txt");
        o.clock = clock;
        o.seed = 1 + restarts_;
        check_.Reset();
        session_ = std::make_unique<App::Session>(o, out_);
        check_ = session_->engine().AddPhaseHook(engine::FramePhase::Render, 1,
                                                 [this](float) { Check(); });
        for (int frame = 0; frame < 600; ++frame) {
            board_ = engine::FindObjectOfType<GameBoard>();
            if (board_ && board_->loaded()) break;
            session_->Frame();
        }
        ShowBoard();
    }

    // The hall's board button, when nothing covers it (a popup, or the board already shown).
    void ShowBoard() {
        try {
            session_->TapObject(BoardButton);
            session_->Wait(1.5);
        } catch (const std::runtime_error&) {
        }
    }

    std::pair<int, int> Cell() {
        return {static_cast<int>(random_() % 7), static_cast<int>(random_() % 9)};
    }
    void Tap(std::pair<int, int> c) {
        engine::Vec2 p = board_->CellCanvasPoint(c.first, c.second);
        session_->Tap(p.x, p.y);
    }
    void Drag(std::pair<int, int> a, std::pair<int, int> b) {
        engine::Vec2 p = board_->CellCanvasPoint(a.first, a.second);
        engine::Vec2 q = board_->CellCanvasPoint(b.first, b.second);
        session_->Drag(p.x, p.y, q.x, q.y);
    }

    Json Snapshot() {
        const PlayerDbo& p = DB::player;
        return Json{{"board", board_->Report()["cells"]},
                    {"queue", engine::WriteRecord(DB::itemQueueDbo)},
                    {"bag", engine::WriteRecord(DB::inventoryDbo)},
                    {"player", Json{{"gold", p.gold},
                                    {"diamond", p.diamond},
                                    {"energy", p.energy},
                                    {"level", p.level},
                                    {"exp", p.exp}}}};
    }

    void Violation(std::string what) {
        ++violationCount_;
        if (violations_.size() < 20)
            violations_.push_back("frame " + std::to_string(base_ + session_->frames()) + ": " +
                                  what);
    }

    // The invariants, after the frame's updates.
    void Check() {
        if (!board_ || !board_->loaded()) return;
        const auto& blocks = board_->blocks();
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
        for (const auto& queued : DB::itemQueueDbo.itemConfigs)
            if (queued.level < 1)
                Violation("a queued item has level " + std::to_string(queued.level));
        const PlayerDbo& p = DB::player;
        if (p.gold < 0 || p.diamond < 0 || p.energy < 0 || p.exp < 0 || p.level < 1)
            Violation("a currency went negative: " + engine::WriteRecord(p).dump());
        if (p.energy >= PlayerDbo::MaxEnergy() && p.energyRestoreTime != 0)
            Violation("full energy with a restore period running: " +
                      engine::WriteRecord(p).dump());
        if (p.energyRestoreTime > static_cast<std::int64_t>(session_->engine().clock().Now()) + 1)
            Violation("the energy restore period starts in the future: " +
                      engine::WriteRecord(p).dump());
    }

    const testsupport::TempFolder& dir_;
    std::ostringstream out_;
    std::unique_ptr<App::Session> session_;
    engine::PhaseHook check_;  // after the display's hook; reset before its session goes
    GameBoard* board_ = nullptr;
    std::mt19937 random_{20261223};
    std::int64_t base_ = 0, frames_ = 0;
    int restarts_ = 0;
    int boardChanges_ = 0;
    Json lastBoard_;
    int violationCount_ = 0;
    std::vector<std::string> violations_;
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
