/*
 * Builds and drives the layer that limits the player's taps to one target. Create stacks a shade,
 * which draws the darkness and its holes, beneath an invisible button that SetFitTarget lays over
 * the target. A tap on that button reaches OnClick, which presses the target if asked to and then
 * calls onTapedTarget. The target and the highlights are kept apart, and UpdateHoles merges them
 * into the shade's list after each change.
 */
#include "guide/GuideMask.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"
#include "global/GuideMarker.h"
#include "guide/GuideClickArea.h"
#include "guide/GuideMaskShade.h"
#include "kit/widgets/TabItem.h"
#include "kit/widgets/TabMenu.h"

namespace Game::Logics::Guide {

GuideMask& GuideMask::Create(engine::GameObject& parent) {
    engine::GameObject& root = engine::ui::Stretched(parent, "GuideMask");
    root.SetActive(false);
    auto& mask = root.AddComponent<GuideMask>();
    // Made before the click area so that it lies beneath it; in the other order the shade would
    // catch the taps meant for the target.
    mask._maskObj = &engine::ui::Stretched(root, "Shade").AddComponent<GuideMaskShade>();
    mask._maskObj->color = {0, 0, 0, 0.5f};
    engine::GameObject& area = engine::ui::Element(root, "ClickArea", {0, 0});
    // Invisible, but it catches the tap.
    area.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    auto& button = area.AddComponent<engine::Button>();
    button.onClick.AddListener([m = engine::Ref<GuideMask>(mask)] {
        if (GuideMask* self = m.Get()) self->OnClick();
    });
    mask._clickArea = &area.AddComponent<GuideClickArea>();
    return mask;
}

void GuideMask::SetBlock(bool val, bool transparent) {
    // A transparent block stays active with alpha 0, so it still swallows taps and holds the back
    // button; only a false val lets both through.
    _maskObj->gameObject().SetActive(val);
    _maskObj->color = {0, 0, 0, transparent ? 0.0f : 0.5f};
}

bool GuideMask::IsOpenForEscape() const {
    return gameObject().activeInHierarchy() && _maskObj->gameObject().activeSelf();
}

void GuideMask::SetFitTarget(engine::GameObject* target) {
    _target = target ? engine::Ref<engine::GameObject>(*target) : nullptr;
    // clickType is read here and not again, so it must be set before this call.
    _clickArea->SetFitTarget(clickType == ClickType::Any ? &gameObject() : target);
    UpdateHoles();
}

void GuideMask::AddHighlightUnmask(const std::vector<engine::GameObject*>& targets) {
    for (engine::GameObject* t : targets)
        if (t) _highlightUnmasks.emplace_back(*t);
    UpdateHoles();
}

void GuideMask::ClearHighlightUnmask() {
    _highlightUnmasks.clear();
    UpdateHoles();
}

void GuideMask::UpdateHoles() {
    // Rebuilt from nothing each time, so a replaced target leaves no old hole behind while the
    // highlights remain.
    _maskObj->holes.clear();
    if (_target) _maskObj->holes.push_back(_target);
    for (const auto& h : _highlightUnmasks)
        _maskObj->holes.push_back(h);
}

void GuideMask::OnClick() {
    if (isTriggerButton)
        if (engine::GameObject* target = _target.Get()) {
            // A tab is chosen through its menu; anything else is pressed by its button, or,
            // a scene object without one, by its own guide call.
            auto* tab = target->GetComponent<ZRKit::TabItem>();
            if (ZRKit::TabMenu* menu = tab ? tab->Menu.Get() : nullptr) {
                menu->ChoiceTab(*tab);
                // The tab path reports the tap itself and returns, so the callback at the end is
                // not called a second time.
                if (auto tapped = onTapedTarget) tapped();
                return;
            }
            auto* button = target->GetComponent<engine::Button>();
            // The target's own button wins; a child's is used only when it has none, as when the
            // marker sits on a container.
            if (!button) button = target->GetComponentInChildren<engine::Button>();
            if (button) {
                button->onClick.Invoke();
            } else if (auto* marker = target->GetComponent<Global::GuideMarker>()) {
                marker->OnGuideCall();
            }
        }
    // Copied: the callback may replace itself.
    if (auto tapped = onTapedTarget) tapped();
}

}  // namespace Game::Logics::Guide
