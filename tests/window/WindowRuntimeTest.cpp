// The windowed game on the production runner (SDL's dummy video driver), with a stand-in for
// the machine's clock that moves only as real time would: sound goes to the audio device, and a
// stall and a minimised minute count in full on the device clock, in App's background time, in
// a spawner's cooldown and in the energy countdown (whose every whole period pays); at rest, a
// small change on the hall is shown at half the rate until the player's next tap.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "hall/HallCtl.h"
#include "support/TempFolder.h"
#include "support/TunedAssets.h"

namespace {

using Game::Logics::Gameplay::GameBlockUpgradeableItem;
using Game::Logics::Gameplay::GameBoard;

constexpr double Start = 1767225600;  // 2026-01-01 00:00 UTC

void PushWindowEvent(Uint8 what) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

struct WindowRun {
    // The seed bag cools 150 s after 6 taps; energy comes back a point in 5 minutes.
    testsupport::TunedAssets content{testsupport::SeedBagOfSixTaps(),
                                     testsupport::EnergyOf100Every300s()};
    testsupport::TempFolder saves;
    engine::ManualClock* machine = nullptr;  // the machine's clock: frames do not move it
    std::ostringstream out;
    std::unique_ptr<App::Session> session;
    std::vector<std::string> logs;
    int sink = 0;

    explicit WindowRun(bool rest = false) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sink = engine::log::AddSink(
            [this](engine::log::Level, const std::string& line) { logs.push_back(line); });
        App::Options o;
        o.saveDir = saves.path();
        o.clock = Start;
        o.seed = 1;
        o.noGuide = true;  // a new game without the tutorial
        engine::RunnerOptions m;
        auto clock = std::make_unique<engine::ManualClock>(0, false);
        machine = clock.get();
        m.clock = std::move(clock);
        m.sleep = [this](double seconds) { machine->Elapse(seconds); };
        m.restOnInjectedSleep = rest;
        session = std::make_unique<App::Session>(o, out, std::move(m));
    }
    ~WindowRun() {
        session.reset();
        engine::log::RemoveSink(sink);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            session->Frame();
    }
    double Clock() { return session->engine().clock().Now(); }
    // The seconds the status bar's energy countdown shows ("mm:ss"), -1 while it is hidden.
    int EnergyCountdown() {
        auto* o = engine::Engine::Current().scenes().activeScene()->Find(
            "UI Root/Hall/BasicUi/StatusBar/Energy/EnergyTime/Text_EnergyTime");
        if (!o || !o->activeInHierarchy()) return -1;
        const std::string& t = o->GetComponent<engine::Text>()->text;
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3, 2));
    }
    bool Logged(const std::string& fragment) {
        for (auto& l : logs)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST(WindowRuntime, AStallAndAMinimisedMinuteCountAsTheTimeTheyTook) {
    WindowRun run;
    ASSERT_TRUE(run.session->windowed());
    GameBoard* board = nullptr;
    for (int i = 0; i < 600 && !(board && board->loaded()); ++i) {
        run.session->Frame();
        if (!board) board = engine::FindObjectOfType<GameBoard>();
    }
    ASSERT_TRUE(board && board->loaded()) << "the main scene did not come up";
    // The game opens on the hall with the day's sign-in; closed, the board button leads to
    // the board.
    run.session->Wait(0.4);
    run.session->TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose");
    run.session->Wait(0.5);
    run.session->TapObject("UI Root/Hall/HallButtons/BtnBoard");
    auto* hall = engine::FindObjectOfType<Game::Logics::Hall::HallCtl>();
    ASSERT_NE(hall, nullptr);
    for (int i = 0; i < 300 && !(hall->IsBoardShown() && !hall->switching()); ++i)
        run.session->Frame();
    ASSERT_TRUE(hall->IsBoardShown());
    // Sound goes to the audio device (SDL's dummy driver here), not to the tests' silence.
    EXPECT_TRUE(engine::SoundManager::Get().audible());
    run.Frames(5);
    // Frames run at 60 a second of the machine's time, and the device clock is that time as
    // it stood when the last frame began (the wait for the next frame has passed since).
    EXPECT_NEAR(run.Clock() - Start, run.machine->Monotonic() - 1 / 60.0, 1e-3);

    // The seed bag at (0, 0): a tap selects it, six more use its taps, then it cools down.
    auto tap = [&](int col, int row) {
        engine::Vec2 p = board->CellCanvasPoint(col, row);
        run.session->Tap(p.x, p.y);
        run.Frames(40);
    };
    for (int i = 0; i < 7; ++i)
        tap(0, 0);
    GameBlockUpgradeableItem* seed = board->BlockAt(0, 0)->leveledItem();
    ASSERT_TRUE(seed && seed->_spawnCdFx && seed->_spawnCdFx->running());
    const float left = seed->_spawnCdFx->remaining();
    // The six taps spent energy: its countdown to the next point runs in the status bar.
    const int energyLeft = run.EnergyCountdown();
    const double energyRead = run.machine->Monotonic();
    ASSERT_GT(energyLeft, 280);

    // A stall of 5 s (the game was busy, the laptop lagged): one frame, held to 0.1 s of
    // animation, but the cooldown counts all 5 s.
    run.machine->Elapse(5);
    run.Frames(1);
    EXPECT_NEAR(run.session->engine().unscaledDeltaTime(), 0.1, 1e-6);
    EXPECT_NEAR(seed->_spawnCdFx->remaining(), left - 5 - 0.1, 0.2);

    // Minimised for a minute: no frames run, the machine's time goes on.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    run.Frames(1);
    ASSERT_TRUE(run.session->engine().paused());
    const auto framesBefore = run.session->engine().frameCount();
    run.Frames(10);  // each turn only watches the window
    EXPECT_EQ(run.session->engine().frameCount(), framesBefore);
    run.machine->Elapse(60);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    run.Frames(2);
    EXPECT_FALSE(run.session->engine().paused());
    // App measured the minute (and the half second of watching the window)...
    EXPECT_TRUE(run.Logged("前后台累计时间: 60.")) << "no background time of about 60 s";
    // ... and the cooldown and the energy countdown went on through it.
    EXPECT_NEAR(seed->_spawnCdFx->remaining(), left - 5 - 60.5, 0.5);
    run.Frames(70);  // the status bar reads the clock once a second
    EXPECT_NEAR(run.EnergyCountdown(), energyLeft - (run.machine->Monotonic() - energyRead), 2);
    EXPECT_LT(run.EnergyCountdown(), 300 - 65);

    // Minimised ten minutes more: the energy gets every whole period that passed (two of five
    // minutes; the first began at the taps, about 70 s before) and counts on with the rest.
    const int energy = Game::Logics::Database::DB::player().energy;
    const int shown = run.EnergyCountdown();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    run.Frames(1);
    run.machine->Elapse(600);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    run.Frames(70);
    EXPECT_EQ(Game::Logics::Database::DB::player().energy, energy + 2);
    EXPECT_NEAR(run.EnergyCountdown(), shown - 1, 3);
}

TEST(WindowRuntime, AtRestASmallChangeIsShownAtHalfTheRateUntilTheNextTap) {
    WindowRun run(true);
    for (int i = 0; i < 600 && !engine::FindObjectOfType<GameBoard>(); ++i)
        run.session->Frame();
    run.session->Wait(0.4);
    run.session->TapObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose");
    const engine::Renderer& screen = *run.session->engine().Service<engine::Display>().renderer();
    // Each turn's wait for the next frame, by the share of the window the frame changed.
    struct Turns {
        int fast = 0, rest = 0, wrong = 0;
    };
    auto play = [&](double seconds) {
        Turns t;
        for (const double end = run.machine->Monotonic() + seconds;
             run.machine->Monotonic() < end;) {
            const double before = run.machine->Monotonic();
            run.session->Frame();
            const double waited = run.machine->Monotonic() - before;
            const bool small = screen.lastFrameChangedShare() <= 0.1f;
            if (std::abs(waited - 1 / 60.0) < 1e-4)
                ++t.fast;
            else if (small && std::abs(waited - 1 / 30.0) < 1e-4)
                ++t.rest;
            else
                ++t.wrong;
        }
        return t;
    };
    // The tap is fresh: full rate for five seconds.
    Turns fresh = play(4.5);
    EXPECT_EQ(fresh.rest, 0);
    EXPECT_EQ(fresh.wrong, 0);
    play(1);
    // At rest the hall's cats walk on, shown 30 times a second; the clock keeps real time.
    Turns resting = play(5);
    EXPECT_GT(resting.rest, 100);
    EXPECT_EQ(resting.wrong, 0);
    EXPECT_NEAR(run.Clock() - Start, run.machine->Monotonic() - 1 / 30.0, 0.02);
    // A tap brings the full rate back at once.
    run.session->Tap(5, 5);
    Turns tapped = play(2);
    EXPECT_EQ(tapped.rest, 0);
    EXPECT_EQ(tapped.wrong, 0);
}

TEST(WindowRuntime, AScriptsBackgroundInAWindowTakesItsRealTime) {
    WindowRun run;
    run.Frames(3);
    const double before = run.machine->Monotonic();
    run.session->Background(30);  // watches the window while the time passes
    EXPECT_NEAR(run.machine->Monotonic() - before, 30, 0.1);
    EXPECT_FALSE(run.session->engine().paused());
    EXPECT_TRUE(run.Logged("前后台累计时间: 30"));
    // Moving the device clock moves the wall clock only.
    const double wall = run.Clock();
    const double real = run.machine->Monotonic();
    run.session->MoveClock(3600);
    EXPECT_NEAR(run.Clock() - wall, 3600, 1e-6);
    EXPECT_EQ(run.machine->Monotonic(), real);
}

}  // namespace
