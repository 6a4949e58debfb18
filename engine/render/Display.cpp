#include "engine/render/Display.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"

namespace engine {

Display::Display(Engine& engine) : engine_(engine), input_(engine.Service<Input>()) {
    hook_ =
        engine_.AddPhaseHook(FramePhase::Render, HookOrder::Display, [this](float) { OnRender(); });
}

Display::~Display() {
    hook_.Reset();
    input_.SetSource(nullptr);
}

void Display::SetRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    if (renderer_)
        input_.SetSource([this](Input& in) {
            if (renderer_) renderer_->PumpEvents(in);
        });
    else
        input_.SetSource(nullptr);
}

int Display::AddLayer(Layer layer) {
    int id = nextLayer_++;
    layers_.push_back({id, std::move(layer)});
    return id;
}

void Display::RemoveLayer(int id) {
    std::erase_if(layers_, [id](const Entry& e) { return e.id == id; });
}

void Display::Prepare() {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].layer.prepare) layers_[i].layer.prepare();
}

void Display::Draw(Renderer& renderer) {
    renderer.BeginFrame(background, bars);
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].layer.draw) layers_[i].layer.draw(renderer);
    renderer.EndFrame();
}

void Display::OnRender() {
    Prepare();
    if (renderer_ && renderer_->drawsEveryFrame()) {
        Draw(*renderer_);
        ++framesDrawn_;
    }
}

const Bitmap& Display::Capture() {
    if (!offscreen_) offscreen_ = std::make_unique<SoftwareRenderer>();
    Prepare();
    Draw(*offscreen_);
    ++captures_;
    return offscreen_->frame();
}

void Display::Screenshot(const std::filesystem::path& path) {
    png::Save(Capture(), path);
}

Vec2 Display::ScreenToCanvas(Vec2 pixel) const {
    return renderer_ ? renderer_->viewport().PixelToCanvas(pixel) : pixel;
}

Vec2 Display::CanvasToScreen(Vec2 canvasPoint) const {
    return renderer_ ? renderer_->viewport().CanvasToPixel(canvasPoint) : canvasPoint;
}

}  // namespace engine
