// The window backend as the player meets it, on SDL's dummy video driver: the window opens at
// 450 x 800, the mouse is the finger at the right canvas point (also after a resize adds
// letterbox bars), every frame is shown, minimising is the background, and the close button
// quits the engine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/WindowRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"

namespace engine {
namespace {

SDL_Window* OpenedWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(WindowRenderer, TheMouseIsTheFingerThroughTheLetterboxAndCloseQuits) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testkit::Driver d;
    Display& display = d.engine().Service<Display>();
    display.SetRenderer(std::make_unique<WindowRenderer>());
    auto& window = static_cast<WindowRenderer&>(*display.renderer());
    EXPECT_EQ(window.windowWidth(), 450);
    EXPECT_EQ(window.windowHeight(), 800);

    Canvas& canvas = ui::AddCanvas("Canvas");
    int clicks = 0;
    // A button at canvas (600, 1100), well away from the centre, so a wrong scale misses it.
    ui::TextButton(canvas.gameObject(), "Ok", "好", {120, 120}, {240, -460}, {0.3f, 0.7f, 0.4f, 1})
        .onClick.AddListener([&] { ++clicks; });
    d.Step();
    EXPECT_GT(display.framesDrawn(), 0);

    // 450 x 800 shows the canvas at 0.625: canvas (600, 1100) is window (375, 687.5).
    PushButton(SDL_MOUSEBUTTONDOWN, 375, 687);
    d.Step();
    PushButton(SDL_MOUSEBUTTONUP, 375, 687);
    d.Step();
    EXPECT_EQ(clicks, 1);
    PushButton(SDL_MOUSEBUTTONDOWN, 225, 400);  // the canvas centre: nothing there
    d.Step();
    PushButton(SDL_MOUSEBUTTONUP, 225, 400);
    d.Step();
    EXPECT_EQ(clicks, 1);

    // Wider: bars of 75 points left and right, the same scale.
    SDL_Window* sdl = OpenedWindow();
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 600, 800);
    d.Step();
    EXPECT_EQ(window.viewport().pixelWidth, 600);
    PushButton(SDL_MOUSEBUTTONDOWN, 75 + 375, 687);
    d.Step();
    PushButton(SDL_MOUSEBUTTONUP, 75 + 375, 687);
    d.Step();
    EXPECT_EQ(clicks, 2);
    auto frame = window.frame();
    EXPECT_EQ(frame.width(), 600);
    Rgba8 bar = frame.At(10, 400);
    Rgba8 inside = frame.At(300, 200);
    EXPECT_LT(bar.r + bar.g + bar.b, 100);           // the dark letterbox bar
    EXPECT_GT(inside.r + inside.g + inside.b, 500);  // the light canvas

    // Minimised, the game goes to the background; restored, it comes back.
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(sdl);
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    d.Step();
    EXPECT_TRUE(d.engine().paused());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    d.engine().Service<Input>().Dispatch();  // a paused game runs no frames, only its events
    EXPECT_FALSE(d.engine().paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    d.Step();
    EXPECT_TRUE(d.engine().quitRequested());
}

}  // namespace
}  // namespace engine
