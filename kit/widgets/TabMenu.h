// A strip of tabs: the TabItems under this object, one selected at a time. The selected tab's
// button is not interactable; the others are. A click on a tab asks the OnPreSelectTab
// listeners first (any of them may refuse), selects it, and always asks for a short vibration.
//
//   auto& menu = strip.AddComponent<ZRKit::TabMenu>();
//   menu.DefaultIndex(1);
//   menu.OnSelectTab.AddListener([](ZRKit::TabMenu&, engine::GameObject* now,
//                                   engine::GameObject* before) { ... });
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Signal.h"
#include "kit/ui/UIObject.h"
#include "kit/widgets/TabItemCheckker.h"

namespace ZRKit {

class TabItem;

class TabMenu : public UI::UIObject {
  public:
    // A tab was selected: the menu, the selected tab's object, the previous one (or null).
    engine::Signal<TabMenu&, engine::GameObject*, engine::GameObject*> OnSelectTab;
    // A tab was clicked and is about to be selected; set CanSelect false to refuse.
    engine::Signal<TabMenu&, TabItemCheckker&> OnPreSelectTab;

    int DefaultIndex() const { return _defaultIndex; }
    void DefaultIndex(int index) { _defaultIndex = index; }
    int CurrentIndex() const { return curIndex; }
    int PrevIndex() const { return prevIndex; }
    // The selected tab's object (null before the menu starts).
    engine::GameObject* Current() const { return currentTab.Get(); }

    // The tabs under this object in child order, found on first use.
    const std::vector<engine::Ref<TabItem>>& Items();

    // Shows the state of curIndex and prevIndex: every tab clickable but the current one, then
    // OnSelectTab. An index outside the tabs is logged and nothing changes.
    void ChoiceTab();
    // Selects the tab at `index` (the previous one is remembered); an index outside the tabs
    // is logged and changes nothing.
    void ChoiceTab(int index);
    // Selects `item` (the first tab when it is not one of this menu's).
    void ChoiceTab(const TabItem& item);
    // The handler of every tab's button: selects the clicked tab unless a listener refuses.
    void OnClick();

    void Start() override;
    void OnDestroy() override;

  private:
    int _defaultIndex = 0;
    TabItemCheckker _checkker;
    int curIndex = 0;
    int prevIndex = -1;
    engine::Ref<engine::GameObject> currentTab;
    std::vector<engine::Ref<TabItem>> items;
    bool _found = false;
};

}  // namespace ZRKit
