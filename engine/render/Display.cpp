/*
 * Runs the registered layers in the order they were added: first every prepare callback, then
 * every draw callback between the renderer's BeginFrame and EndFrame. The Render phase hook does
 * this for the installed renderer, while Capture does it on demand with a software renderer of its
 * own. The installed renderer also feeds input events and maps between pixels and canvas points.
 */
#include "engine/render/Display.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"

namespace engine {

Display::Display(Engine& engine) : _engine(engine), _input(engine.Service<Input>()) {
    _hook =
        _engine.AddPhaseHook(FramePhase::Render, HookOrder::Display, [this](float) { OnRender(); });
}

Display::~Display() {
    // The hook and the input source both call back into this object, so both are detached before
    // its members go.
    _hook.Reset();
    _input.SetSource(nullptr);
}

void Display::SetRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    if (_renderer)
        _input.SetSource([this](Input& in) {
            if (_renderer) _renderer->PumpEvents(in);
        });
    else
        _input.SetSource(nullptr);
}

int Display::AddLayer(Layer layer) {
    // Ids count up and are not handed out again here, so removing a stale id leaves other layers
    // alone.
    int id = _nextLayer++;
    _layers.push_back({id, std::move(layer)});
    return id;
}

void Display::RemoveLayer(int id) {
    std::erase_if(_layers, [id](const Entry& e) { return e.id == id; });
}

void Display::Prepare() {
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].layer.prepare) _layers[i].layer.prepare();
}

void Display::Draw(Renderer& renderer) {
    renderer.BeginFrame(background, bars);
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].layer.draw) _layers[i].layer.draw(renderer);
    renderer.EndFrame();
}

void Display::OnRender() {
    // Runs even without a renderer, so layers keep preparing in headless runs.
    Prepare();
    if (_renderer && _renderer->drawsEveryFrame()) {
        Draw(*_renderer);
        ++_framesDrawn;
    }
}

const Bitmap& Display::Capture() {
    if (!_offscreen) _offscreen = std::make_unique<SoftwareRenderer>();
    // Prepares again even if the frame already did, so prepare callbacks must tolerate running
    // more than once per frame.
    Prepare();
    Draw(*_offscreen);
    ++_captures;
    // The frame belongs to the offscreen renderer, which the next capture draws into again; copy
    // it to keep it.
    return _offscreen->frame();
}

void Display::Screenshot(const std::filesystem::path& path) {
    png::Save(Capture(), path);
}

Vec2 Display::ScreenToCanvas(Vec2 pixel) const {
    // Without a renderer there is no viewport, and pixels and canvas units are taken as the same.
    return _renderer ? _renderer->viewport().PixelToCanvas(pixel) : pixel;
}

Vec2 Display::CanvasToScreen(Vec2 canvasPoint) const {
    return _renderer ? _renderer->viewport().CanvasToPixel(canvasPoint) : canvasPoint;
}

}  // namespace engine
