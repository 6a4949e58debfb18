/*
 * Keeps an area laid over its target: SetFitTarget remembers the target and fits at once, and
 * Update repeats the fit each frame while the flag is set.
 */
#include "guide/GuideClickArea.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuidePlacement.h"

namespace Game::Logics::Guide {

void GuideClickArea::SetFitTarget(engine::GameObject* target) {
    _targetTrans = target ? engine::Ref<engine::GameObject>(*target) : nullptr;
    if (target) FitTo(*target);
}

void GuideClickArea::FitTo(const engine::GameObject& target) {
    GuidePlacement::Cover(
        gameObject(), engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(target));
}

void GuideClickArea::Update() {
    if (!_fitOnLateUpdate) return;
    // Once the target is gone, the area keeps its last rectangle.
    if (engine::GameObject* target = _targetTrans.Get()) FitTo(*target);
}

}  // namespace Game::Logics::Guide
