// The screen of an engine (a service: engine.Service<Display>()). Holds the installed
// Renderer and the layers that draw into it (the UI registers one), and runs them in the
// frame's Render phase: every frame a layer prepares (lays out), and when the renderer shows
// every frame (a window) the frame is drawn. Headless runs draw only when a frame is
// captured, offscreen at the canvas's size, so screenshots do not depend on the window.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class Engine;
class Input;

class Display {
  public:
    explicit Display(Engine& engine);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Installs the renderer that shows frames (null: none, the headless default). A window
    // renderer also becomes the source of the Input queue.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return _renderer.get(); }

    // Something drawn on the screen: `prepare` runs every frame (layout), `draw` whenever a
    // frame is drawn. Layers run in the order added. Returns an id for RemoveLayer.
    struct Layer {
        std::function<void()> prepare;
        std::function<void(Renderer&)> draw;
    };
    int AddLayer(Layer layer);
    void RemoveLayer(int id);

    // The colour under everything, and of the letterbox bars around the canvas.
    Color background{0.96f, 0.93f, 0.88f, 1};
    Color bars{0.07f, 0.07f, 0.09f, 1};

    // Prepares and draws the current state now into an offscreen canvas-sized frame and
    // returns it (valid until the next capture).
    const Bitmap& Capture();
    // Capture() saved as a PNG at `path` (its folder is created). Throws std::runtime_error
    // naming the path when it cannot be written.
    void Screenshot(const std::filesystem::path& path);

    // Window pixels <-> canvas points through the installed renderer's letterbox (identity
    // when headless).
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // The device screen as the game sees it (the canvas, in canvas points) and its safe area
    // (the part not under a notch or rounded corner), with the origin at the bottom-left and
    // y up, as devices report it. The desktop's safe area is the whole screen.
    Vec2 screenSize() const { return kCanvasSize; }
    RectF safeArea() const { return _safeArea; }
    // Simulates a device's safe area (tests).
    void SetSafeArea(RectF area) { _safeArea = area; }

    // Frames drawn by the installed renderer, and captures taken.
    int framesDrawn() const { return _framesDrawn; }
    int captures() const { return _captures; }

    // Draws the layers as they are now into `renderer` (one whole frame; no preparing).
    void Draw(Renderer& renderer);

  private:
    void Prepare();
    void OnRender();

    Engine& _engine;
    Input& _input;
    PhaseHook _hook;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SoftwareRenderer> _offscreen;
    struct Entry {
        int id;
        Layer layer;
    };
    std::vector<Entry> _layers;
    int _nextLayer = 1;
    RectF _safeArea{0, 0, kCanvasSize.x, kCanvasSize.y};
    int _framesDrawn = 0;
    int _captures = 0;
};

}  // namespace engine
