// A session played in the window (SDL's dummy video driver, the machine's clock a stand-in
// whose frames take uneven times, with a stall, a minimised half minute and a change of the
// machine's date), with the mouse driven through SDL's own event queue, is recorded; the
// record replays window-less to the same save, byte for byte, and the same state.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/RecordHeader.h"
#include "app/Session.h"
#include "engine/Json.h"
#include "engine/RegularFile.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/GameBoard.h"
#include "hall/HallCtl.h"
#include "support/TempFolder.h"

namespace {

using Game::Logics::Gameplay::GameBoard;

SDL_Window* Window() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    return window;
}

// The window point (screen points) showing canvas point `p`.
SDL_Point WindowPoint(engine::Engine& engine, engine::Vec2 p) {
    const engine::Viewport& v = engine.Service<engine::Display>().renderer()->viewport();
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    engine::Vec2 pixel = v.CanvasToPixel(p);
    return {static_cast<int>(pixel.x * w / v.pixelWidth + 0.5f),
            static_cast<int>(pixel.y * h / v.pixelHeight + 0.5f)};
}

void PushMouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(Window());
        e.motion.x = at.x;
        e.motion.y = at.y;
    } else {
        e.button.windowID = SDL_GetWindowID(Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(Window());
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// The state line without what only a window shows.
engine::Json GameState(const std::string& line) {
    engine::Json state = engine::Json::parse(line);
    state.erase("screen");
    return state;
}

std::string FileBytes(const std::filesystem::path& path) {
    engine::FileRead read = engine::ReadRegularFile(path);
    EXPECT_EQ(read.status, engine::FileRead::Ok) << path;
    return read.bytes;
}

TEST(RecordWindow, AWindowSessionReplaysWindowLessToTheSameSave) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempFolder saves, replay, files;
    const auto record = files / "record.txt";
    std::string played;
    {
        App::Options o;
        o.saveDir = saves.path();
        o.clock = 1767225600.37;
        o.seed = 5;
        o.noGuide = true;
        o.record = record;
        engine::RunnerOptions m;
        auto clock = std::make_unique<engine::ManualClock>(0, false);
        engine::ManualClock* machine = clock.get();
        m.clock = std::move(clock);
        // Frames take uneven times, as on a real machine.
        int turn = 0;
        m.sleep = [&](double seconds) {
            static constexpr double jitter[] = {0, 0.0031, 0.0007, 0.0113, 0.0002, 0.0049};
            machine->Elapse(seconds + jitter[turn++ % 6]);
        };
        std::ostringstream out;
        App::Session session(o, out, std::move(m));
        engine::Engine& engine = session.engine();
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i)
                session.Frame();
        };
        GameBoard* board = nullptr;
        for (int i = 0; i < 600 && !(board && board->loaded()); ++i) {
            session.Frame();
            if (!board) board = engine::FindObjectOfType<GameBoard>();
        }
        ASSERT_TRUE(board && board->loaded()) << "the main scene did not come up";
        frames(30);
        // Clicks and a drag, each press held for some frames.
        auto click = [&](engine::Vec2 p, int held) {
            PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(engine, p));
            frames(held);
            PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(engine, p));
            frames(25);
        };
        auto centre = [&](const char* path) {
            auto* object = engine.scenes().activeScene()->Find(path);
            EXPECT_NE(object, nullptr) << path;
            return engine.Service<engine::UiSystem>().CanvasRectOf(*object).center();
        };
        // The day's sign-in is closed (it lives in the persistent popups), then the board.
        engine::testkit::Screen screen(engine, [&] { session.Frame(); });
        auto* close = screen.FindObject("Popup Root/HallPopups/HallSignIn/Panel/BtnClose");
        ASSERT_NE(close, nullptr);
        click(engine.Service<engine::UiSystem>().CanvasRectOf(*close).center(), 3);
        click(centre("UI Root/Hall/HallButtons/BtnBoard"), 2);
        frames(60);
        for (int i = 0; i < 4; ++i)
            click(board->CellCanvasPoint(0, 0), 1 + i);
        // A drag of the top row's second cell onto the third, over several frames.
        engine::Vec2 a = board->CellCanvasPoint(1, 0), b = board->CellCanvasPoint(2, 0);
        PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(engine, a));
        frames(2);
        for (int i = 1; i <= 6; ++i) {
            PushMouse(SDL_MOUSEMOTION, WindowPoint(engine, a + (b - a) * (i / 6.0f)));
            frames(i % 2 + 1);
        }
        PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(engine, b));
        frames(40);
        // A stall, the machine's date moved by an hour, a minimised half minute.
        machine->Elapse(2.5);
        frames(3);
        machine->MoveWall(3600);
        frames(3);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        frames(4);
        machine->Elapse(30);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        frames(30);
        PushKey(SDLK_ESCAPE);  // back to the hall
        frames(60);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        session.Run({}, App::ScriptCommands::Default());
        session.PrintState();
        played = out.str();
    }
    const std::string text = FileBytes(record);
    // The window's frames were uneven (the stall's held to 0.1 s), the moves all there.
    for (const char* line :
         {"\nelapse 2.4", "\nframes 0.1 ", " 0.028 0.017 ", "\nclock +3600", "\npause\n",
          "\nresume\n", "\nkey back\n", "\nclose\n", "\nmove ", "\nexpect frame "})
        EXPECT_NE(text.find(line), std::string::npos) << line << " is not in the record";

    // The replay, as merge-rooms --script RECORD --save-dir EMPTY does it.
    App::Options o;
    o.script = record;
    o.saveDir = replay.path();
    App::ScriptCommands commands = App::ScriptCommands::Default(o.dt);
    auto script = App::LoadScript(record, commands);
    App::PrepareRecording(o, script, commands);
    EXPECT_TRUE(o.headless);
    std::ostringstream out;
    {
        App::Session session(o, out);
        session.Run(script, commands);
        session.PrintState();
    }
    EXPECT_EQ(FileBytes(replay / "save.json"), FileBytes(saves / "save.json"));
    EXPECT_EQ(GameState(out.str()), GameState(played));
}

}  // namespace
