#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/input/Input.h"

namespace engine {

struct WindowRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null when frames go through the window's surface
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SDL_Surface* shown = nullptr;  // the window surface the last frame went to (SDL owns it)
    std::vector<SDL_Rect> rects;   // the rectangles of a present, kept between frames
    bool mouseDown = false;
    bool mustPresent = true;  // the window shows nothing yet, or lost what it showed

    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Whether SDL_FRAMEBUFFER_ACCELERATION (environment or hint) asks for the GPU.
bool AcceleratedPresentAsked() {
    const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (!hint || !*hint) return false;
    return std::strcmp(hint, "0") != 0 && SDL_strcasecmp(hint, "false") != 0 &&
           SDL_strcasecmp(hint, "software") != 0;
}

// The window's surface when frames can go through it at the screen's own pixels, else null
// (and the window is left as it was, free for a renderer).
SDL_Surface* OpenSurface(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (pw != w || ph != h) return nullptr;  // HiDPI: the surface would be scaled up, blurred
    // Without this SDL backs the surface with a GL texture shown whole, as a renderer would.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_GetWindowSurface(window);
}

}  // namespace

WindowRenderer::WindowRenderer(WindowOptions options) : _impl(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open the game window: ") + SDL_GetError());
    // With no display SDL falls back to a driver that shows nothing; a player would face a
    // game running where no one can see it. Those drivers are used only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked))
        throw std::runtime_error(
            "cannot open the game window: no display found (DISPLAY and WAYLAND_DISPLAY are "
            "not set or cannot be reached)");
    _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_impl->window)
        throw std::runtime_error(std::string("cannot open the game window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_impl->window, 180, 320);
    SDL_Surface* surface =
        options.surface && !AcceleratedPresentAsked() ? OpenSurface(_impl->window) : nullptr;
    if (surface) {
        log::Info(std::string("the window shows frames through its surface (") +
                  SDL_GetPixelFormatName(surface->format->format) + ")");
    } else {
        Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        _impl->renderer = SDL_CreateRenderer(_impl->window, -1, flags);
        if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, 0);
        if (!_impl->renderer)
            throw std::runtime_error(std::string("cannot draw in the game window: ") +
                                     SDL_GetError());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_impl->renderer, &info);
        log::Info(std::string("the window shows frames through SDL's ") +
                  (info.name ? info.name : "?") + " renderer");
    }
    RefreshSize();
}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::RefreshSize() {
    int w = 0, h = 0;
    if (_impl->renderer) {
        if (SDL_GetRendererOutputSize(_impl->renderer, &w, &h) != 0 || w <= 0 || h <= 0)
            SDL_GetWindowSize(_impl->window, &w, &h);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(_impl->window)) {
        w = surface->w;  // a new size gets a new surface of that size
        h = surface->h;
    } else {
        SDL_GetWindowSize(_impl->window, &w, &h);
    }
    if (w != viewport().pixelWidth || h != viewport().pixelHeight) SetTargetSize(w, h);
}

bool WindowRenderer::presentsThroughSurface() const {
    return !_impl->renderer;
}

int WindowRenderer::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return w;
}

int WindowRenderer::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_impl->window, &w, &h);
    return h;
}

void WindowRenderer::BeginFrame(Color background, Color bars) {
    RefreshSize();
    RasterRenderer::BeginFrame(background, bars);
}

void WindowRenderer::Present(const Bitmap& frame, const std::vector<IRect>& changed) {
    // An unchanged frame is not shown again, unless the window lost what it showed.
    if (changed.empty() && !_impl->mustPresent) return;
    const bool whole = _impl->mustPresent;
    _impl->mustPresent = false;
    if (_impl->renderer)
        PresentToRenderer(frame, changed, whole);
    else
        PresentToSurface(frame, changed, whole);
}

void WindowRenderer::PresentToSurface(const Bitmap& frame, const std::vector<IRect>& changed,
                                      bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(_impl->window);
    if (!surface || surface->w != frame.width() || surface->h != frame.height()) {
        // The window changed size since the frame began: the next frame, at the new size,
        // is shown whole.
        _impl->mustPresent = true;
        return;
    }
    if (surface != _impl->shown) whole = true;
    _impl->shown = surface;
    _impl->rects.clear();
    if (whole) {
        _impl->rects.push_back({0, 0, frame.width(), frame.height()});
    } else {
        for (const IRect& r : changed)
            _impl->rects.push_back({r.x0, r.y0, r.width(), r.height()});
    }
    // Frames are opaque, so the premultiplied pixels are the colours shown; SDL converts them
    // to whatever layout the surface has.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        _impl->mustPresent = true;
        return;
    }
    const int bytes = surface->format->BytesPerPixel;
    for (const SDL_Rect& r : _impl->rects) {
        auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(r.y) * surface->pitch + r.x * bytes;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ABGR8888, frame.row(r.y) + r.x,
                          frame.width() * 4, surface->format->format, to, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (SDL_UpdateWindowSurfaceRects(_impl->window, _impl->rects.data(),
                                     static_cast<int>(_impl->rects.size())) != 0)
        _impl->mustPresent = true;
}

void WindowRenderer::PresentToRenderer(const Bitmap& frame, const std::vector<IRect>& changed,
                                       bool whole) {
    if (!_impl->texture || _impl->textureWidth != frame.width() ||
        _impl->textureHeight != frame.height()) {
        whole = true;
        if (_impl->texture) SDL_DestroyTexture(_impl->texture);
        _impl->texture =
            SDL_CreateTexture(_impl->renderer, SDL_PIXELFORMAT_ABGR8888,
                              SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height());
        _impl->textureWidth = frame.width();
        _impl->textureHeight = frame.height();
        if (!_impl->texture) return;
    }
    // Frames are opaque, so the premultiplied pixels are the colours shown. Only the
    // rectangles redrawn go to the texture.
    if (whole) {
        SDL_UpdateTexture(_impl->texture, nullptr, frame.data(), frame.width() * 4);
    } else {
        for (const IRect& r : changed) {
            SDL_Rect area{r.x0, r.y0, r.width(), r.height()};
            SDL_UpdateTexture(_impl->texture, &area, frame.row(r.y0) + r.x0, frame.width() * 4);
        }
    }
    SDL_RenderClear(_impl->renderer);
    SDL_RenderCopy(_impl->renderer, _impl->texture, nullptr, nullptr);
    SDL_RenderPresent(_impl->renderer);
}

Bitmap WindowRenderer::ReadBack() const {
    if (!_impl->renderer) {
        SDL_Surface* surface = _impl->shown;
        if (!surface || surface != SDL_GetWindowSurface(_impl->window)) return {};
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
        Bitmap out(surface->w, surface->h);
        const int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                             surface->pixels, surface->pitch,
                                             SDL_PIXELFORMAT_ABGR8888, out.data(), out.width() * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (failed) return {};
        return out;
    }
    if (!_impl->texture) return {};
    SDL_RenderClear(_impl->renderer);
    SDL_RenderCopy(_impl->renderer, _impl->texture, nullptr, nullptr);
    Bitmap out(_impl->textureWidth, _impl->textureHeight);
    if (SDL_RenderReadPixels(_impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(),
                             out.width() * 4) != 0)
        return {};
    return out;
}

bool WindowRenderer::WaitForEvent(double seconds) {
    int ms = static_cast<int>(std::ceil(seconds * 1000));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
    return true;
}

void WindowRenderer::PumpEvents(Input& input) {
    // Window coordinates are screen points; the frame is in pixels (more on HiDPI screens).
    auto toCanvas = [this](int x, int y) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_impl->window, &ww, &wh);
        float sx = ww > 0 ? static_cast<float>(viewport().pixelWidth) / ww : 1;
        float sy = wh > 0 ? static_cast<float>(viewport().pixelHeight) / wh : 1;
        return viewport().PixelToCanvas({x * sx, y * sy});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                input.PushQuit();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) input.PushEscape();
                if (e.key.keysym.sym == SDLK_AC_BACK) input.PushEscape();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !_impl->mouseDown) {
                    _impl->mouseDown = true;
                    input.PushPointer(PointerAction::Down, toCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (_impl->mouseDown)
                    input.PushPointer(PointerAction::Move, toCanvas(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && _impl->mouseDown) {
                    _impl->mouseDown = false;
                    input.PushPointer(PointerAction::Up, toCanvas(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                float delta = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
                input.PushScroll(toCanvas(mx, my), delta);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    _impl->mustPresent = true;
                // A minimised window is the game in the background, as on a phone.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.PushPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.PushPause(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _impl->mouseDown) {
                    // The finger cannot stay down while the window is away.
                    _impl->mouseDown = false;
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    input.PushPointer(PointerAction::Up, toCanvas(mx, my));
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
