// What the window shows is the frame, pixel for pixel, through either way a frame reaches it
// (the window's surface, an SDL renderer), on SDL's dummy video driver: a first frame, one
// where a small square moved (only its rectangles go to the window), a frame after a resize,
// and one after the window lost what it showed. Through the surface the pixels are also read
// in the surface's own layout, so red is red whatever order the surface keeps its bytes in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/WindowRenderer.h"
#include "engine/testing/Driver.h"

namespace engine {
namespace {

constexpr Color Background{0.96f, 0.93f, 0.88f, 1};
constexpr Color Bars{0.07f, 0.07f, 0.09f, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Mixed{0.2f, 0.45f, 0.85f, 1};

SDL_Window* OpenedWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// Three primaries, a mixed colour and a square at `x` (canvas points), over the background.
void Draw(WindowRenderer& window, float x) {
    window.BeginFrame(Background, Bars);
    window.FillShape({100, 100, 200, 200}, {}, Red, false);
    window.FillShape({300, 100, 200, 200}, {}, Green, false);
    window.FillShape({100, 300, 200, 200}, {}, Blue, false);
    window.FillShape({300, 300, 200, 200}, {}, Mixed, false);
    ShapeStyle round;
    round.kind = ShapeKind::Circle;
    window.FillShape({x, 800, 120, 120}, round, Mixed, false);
    window.EndFrame();
}

void ExpectShowsTheFrame(const WindowRenderer& window, const char* when) {
    SCOPED_TRACE(when);
    Bitmap shown = window.ReadBack();
    const Bitmap& frame = window.frame();
    ASSERT_EQ(shown.width(), frame.width());
    ASSERT_EQ(shown.height(), frame.height());
    int wrong = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            wrong += shown.raw(x, y) != frame.raw(x, y);
    EXPECT_EQ(wrong, 0) << "pixels the window shows differently from the frame";
}

// The surface's pixel at the canvas point's window pixel, decoded by its own format.
SDL_Color SurfacePixel(const WindowRenderer& window, Vec2 canvasPoint) {
    SDL_Surface* surface = SDL_GetWindowSurface(OpenedWindow());
    EXPECT_NE(surface, nullptr);
    if (!surface) return {};
    Vec2 p = window.viewport().CanvasToPixel(canvasPoint);
    const int bytes = surface->format->BytesPerPixel;
    const auto* at = static_cast<const Uint8*>(surface->pixels) +
                     static_cast<int>(p.y) * surface->pitch + static_cast<int>(p.x) * bytes;
    Uint32 value = 0;
    SDL_memcpy(&value, at, bytes);
    SDL_Color c{};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

struct PresentCase {
    const char* name;
    bool surface;
};

void PrintTo(const PresentCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowPresent : public testing::TestWithParam<PresentCase> {};

TEST_P(WindowPresent, TheWindowShowsTheFramePixelForPixel) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowOptions options;
    options.surface = GetParam().surface;
    WindowRenderer window(options);
    EXPECT_EQ(window.presentsThroughSurface(), GetParam().surface);

    Draw(window, 100);
    ExpectShowsTheFrame(window, "the first frame");
    Draw(window, 140);
    EXPECT_TRUE(window.lastFrameChanged());
    ExpectShowsTheFrame(window, "a square moved");
    if (window.presentsThroughSurface()) {
        auto expect = [&](Vec2 p, int r, int g, int b) {
            SDL_Color c = SurfacePixel(window, p);
            EXPECT_EQ(c.r, r);
            EXPECT_EQ(c.g, g);
            EXPECT_EQ(c.b, b);
        };
        expect({200, 200}, 255, 0, 0);
        expect({400, 200}, 0, 255, 0);
        expect({200, 400}, 0, 0, 255);
    }

    SDL_SetWindowSize(OpenedWindow(), 600, 800);
    SDL_PumpEvents();
    Draw(window, 140);
    EXPECT_EQ(window.frame().width(), 600);
    ExpectShowsTheFrame(window, "after a resize");

    // Uncovered, the window is shown whole again, though the frame did not change: what the
    // surface held is lost first.
    if (window.presentsThroughSurface()) {
        SDL_Surface* surface = SDL_GetWindowSurface(OpenedWindow());
        ASSERT_NE(surface, nullptr);
        SDL_memset(surface->pixels, 0x5a, static_cast<size_t>(surface->pitch) * surface->h);
    }
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    e.window.windowID = SDL_GetWindowID(OpenedWindow());
    SDL_PushEvent(&e);
    testkit::Driver driver;
    window.PumpEvents(driver.engine().Service<Input>());
    Draw(window, 140);
    EXPECT_FALSE(window.lastFrameChanged());
    ExpectShowsTheFrame(window, "uncovered");
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowPresent,
                         testing::Values(PresentCase{"Surface", true},
                                         PresentCase{"Renderer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
