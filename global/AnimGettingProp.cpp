/*
 * Flies copies of an icon to a status bar counter and runs one action at the end. The setters fill
 * the builder and return it for chaining; Start hands the work to tweens that hold all they need,
 * so the builder may be gone while the copies fly. Start moves the action out, so launch a builder
 * once.
 */
#include "global/AnimGettingProp.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/ui/UIManager.h"

namespace Game::Logics::Global {

using Gameplay::PropType;

AnimGettingProp::AnimGettingProp(PropType propType, PropIconFactory prefab, engine::Vec3 startPos)
    : _prefab(std::move(prefab)), _startPos(startPos), _propType(propType) {}

AnimGettingProp& AnimGettingProp::SetCount(int count) {
    _count = count;
    return *this;
}

AnimGettingProp& AnimGettingProp::OnComplete(std::function<void()> action) {
    _onCompleted = std::move(action);
    return *this;
}

engine::Vec3 AnimGettingProp::TargetOf(PropType type) {
    const StatusBarTargets* bar = Context::statusBar().Get();
    if (!bar) return {};
    switch (type) {
        case PropType::Gold:
            return bar->GoldBarPos();
        case PropType::Diamond:
            return bar->DiamondBarPos();
        case PropType::Energy:
            return bar->EnergyBarPos();
        case PropType::Exp:
            return bar->ExpBarPos();
    }
    return {};
}

void AnimGettingProp::Start() {
    engine::GameObject* root = ZRKit::UI::UIManager::uiPopupRoot().Get();
    if (_count < 1 || !root || !_prefab) {
        if (!root)
            ZRKit::Log::Warning("AnimGettingProp: no popup root, the reward is paid at once");
        if (_onCompleted) _onCompleted();
        return;
    }
    engine::Vec3 target = TargetOf(_propType);
    // Shared by the callbacks of all copies, which run after Start has returned.
    auto completed = std::make_shared<std::function<void()>>(std::move(_onCompleted));
    for (int i = 0; i < _count; ++i) {
        engine::GameObject& copy = _prefab(*root);
        copy.SetWorldPosition(_startPos);
        copy.transform.localRotation = 0;
        // Flights are equally long and delays grow, so the highest index lands last: with 8 copies
        // after 7 * 0.05 + 0.5 = 0.85 s.
        bool last = i == _count - 1;
        engine::Ref<engine::GameObject> flying(copy);
        engine::tween::Move(copy, target, FlySeconds)
            .Ease(engine::tween::Ease::Linear)
            .Delay(static_cast<float>(i) * Spacing)
            .OnComplete([flying, last, completed] {
                if (last && *completed) (*completed)();
                // Tested because the copy may already be gone, for instance with its popup root.
                if (flying) engine::Destroy(*flying);
            });
    }
}

}  // namespace Game::Logics::Global
