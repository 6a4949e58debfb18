#include "guide/GuideClickArea.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace Game::Logics::Guide {

void GuideClickArea::SetFitTarget(engine::GameObject* target) {
    _targetTrans = target ? engine::Ref<engine::GameObject>(*target) : nullptr;
    if (target) FitTo(*target);
}

void GuideClickArea::FitTo(const engine::GameObject& target) {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    engine::RectF to = ui.CanvasRectOf(target);
    engine::RectF within = ui.CanvasRectOf(*parent);
    engine::Vec2 parentSize = parent->RectSize();
    if (parentSize.x <= 0 || parentSize.y <= 0 || within.w <= 0 || within.h <= 0) return;
    // Canvas points per unit of the parent on each axis.
    float kx = within.w / parentSize.x, ky = within.h / parentSize.y;
    auto& rect = gameObject().rect;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.size = {to.w / kx, to.h / ky};
    // Canvas y grows downwards; the element's y grows upwards.
    gameObject().transform.localPosition = {(to.center().x - within.center().x) / kx,
                                            (within.center().y - to.center().y) / ky, 0};
    gameObject().transform.localScale = {1, 1, 1};
}

void GuideClickArea::Update() {
    if (!_fitOnLateUpdate) return;
    if (engine::GameObject* target = _targetTrans.Get()) FitTo(*target);
}

}  // namespace Game::Logics::Guide
