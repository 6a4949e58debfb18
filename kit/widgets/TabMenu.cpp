/*
 * Keeps one tab selected, with curIndex and prevIndex as the shared state. Start() and the
 * selecting calls and clicks set these indices first, then run ChoiceTab(), which updates the
 * buttons and announces the change through OnSelectTab. Items() gathers the tabs once, so
 * positions stay fixed and each use checks that the tab still exists.
 */
#include "kit/widgets/TabMenu.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "kit/Log.h"
#include "kit/ext/Vibration.h"
#include "kit/widgets/TabItem.h"

namespace ZRKit {

const std::vector<engine::Ref<TabItem>>& TabMenu::Items() {
    if (!_found) {
        std::vector<TabItem*> found;
        gameObject().GetComponentsInChildren<TabItem>(found, true);
        for (TabItem* item : found)
            items.emplace_back(item);
        _found = true;
    }
    return items;
}

void TabMenu::Start() {
    // Replaces any selection made before Start. With a default of 2, the first OnSelectTab names
    // tab 0 as the previous one.
    curIndex = _defaultIndex;
    if (_defaultIndex != 0) prevIndex = 0;
    // The handler holds a Ref instead of this, so a click that finds the menu gone does nothing.
    for (auto& ref : Items())
        if (TabItem* item = ref.Get())
            if (engine::Button* b = item->button())
                b->onClick.AddListener([self = engine::Ref<TabMenu>(*this)] {
                    if (TabMenu* menu = self.Get()) menu->OnClick();
                });
    ChoiceTab();
}

void TabMenu::ChoiceTab() {
    const auto& tabs = Items();
    const int count = static_cast<int>(tabs.size());
    // prevIndex may be -1, meaning no previous tab, so only its upper bound is tested. An empty
    // menu also ends here, since 0 >= 0.
    if (curIndex < 0 || curIndex >= count || prevIndex >= count) {
        Log::Error("TabMenu " + gameObject().name + ": no tab at " + std::to_string(curIndex) +
                   " (it has " + std::to_string(count) + ")");
        return;
    }
    for (auto& ref : tabs)
        if (TabItem* item = ref.Get())
            if (engine::Button* b = item->button()) b->interactable = true;
    TabItem* current = tabs[curIndex].Get();
    TabItem* previous = prevIndex >= 0 ? tabs[prevIndex].Get() : nullptr;
    if (!current) return;
    if (engine::Button* b = current->button()) b->interactable = false;
    currentTab = engine::Ref<engine::GameObject>(current->gameObject());
    OnSelectTab.Invoke(*this, &current->gameObject(), previous ? &previous->gameObject() : nullptr);
}

void TabMenu::ChoiceTab(int index) {
    // Checked before the indices are written, so a bad index leaves the selection intact.
    if (index < 0 || index >= static_cast<int>(Items().size())) {
        Log::Error("TabMenu " + gameObject().name + ": no tab at " + std::to_string(index) +
                   " (it has " + std::to_string(Items().size()) + ")");
        return;
    }
    prevIndex = curIndex;
    curIndex = index;
    ChoiceTab();
}

void TabMenu::ChoiceTab(const TabItem& item) {
    const auto& tabs = Items();
    int index = 0;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (tabs[i].Get() == &item) index = i;
    ChoiceTab(index);
}

// The signal does not say which tab was clicked, so the event system's selected object is matched
// against the tabs. Without a match index stays -1 and only the vibration follows.
void TabMenu::OnClick() {
    engine::GameObject* selected = nullptr;
    if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>())
        selected = ui->events().currentSelected();
    const auto& tabs = Items();
    int index = -1;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (TabItem* item = tabs[i].Get(); item && &item->gameObject() == selected) index = i;
    if (index >= 0) {
        _checkker.CurrentIndex = index;
        // The record is reused between clicks, so an earlier refusal must be cleared before the
        // listeners run.
        _checkker.CanSelect = true;
        OnPreSelectTab.Invoke(*this, _checkker);
        if (_checkker.CanSelect) {
            prevIndex = curIndex;
            curIndex = index;
            ChoiceTab();
        }
    }
    Vibration::Vibration::Vibrate();
}

void TabMenu::OnDestroy() {
    UI::UIObject::OnDestroy();
    OnSelectTab.RemoveAllListeners();
}

}  // namespace ZRKit
