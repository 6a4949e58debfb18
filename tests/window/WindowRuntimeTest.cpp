// The windowed game on the production runner (SDL's dummy video driver), with a stand-in for
// the machine's clock that moves only as real time would: sound goes to the audio device, and a
// stall and a minimised minute count in full on the device clock, in App's background time and
// in a spawner's cooldown.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "support/TempFolder.h"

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
    testsupport::TempFolder saves;
    engine::ManualClock* machine = nullptr;  // the machine's clock: frames do not move it
    std::ostringstream out;
    std::unique_ptr<App::Session> session;
    std::vector<std::string> logs;
    int sink = 0;

    WindowRun() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sink = engine::log::AddSink(
            [this](engine::log::Level, const std::string& line) { logs.push_back(line); });
        App::Options o;
        o.saveDir = saves.path();
        o.clock = Start;
        o.seed = 1;
        engine::RunnerOptions m;
        auto clock = std::make_unique<engine::ManualClock>(0, false);
        machine = clock.get();
        m.clock = std::move(clock);
        m.sleep = [this](double seconds) { machine->Elapse(seconds); };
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
    // Sound goes to the audio device (SDL's dummy driver here), not to the tests' silence.
    EXPECT_TRUE(engine::SoundManager::Get().audible());
    run.Frames(5);
    // Frames run at 60 a second of the machine's time, and the device clock is that time.
    EXPECT_NEAR(run.Clock() - Start, run.machine->Monotonic(), 1e-3);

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
    // ... and the cooldown went on through it.
    EXPECT_NEAR(seed->_spawnCdFx->remaining(), left - 5 - 60.5, 0.5);
}

}  // namespace
