// TabMenu: the default tab on start, taps that select, a listener's veto, the tutorial's
// selection by item, and the vibration asked for on every tab click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"
#include "kit/ext/Vibration.h"
#include "kit/widgets/TabItem.h"
#include "kit/widgets/TabMenu.h"

namespace ZRKit {
namespace {

// Four tabs side by side at canvas y 640, x = 135, 285, 435, 585.
struct Strip {
    // The driver comes first, so it is destroyed last; menu and tabs are plain pointers to objects
    // made in its engine and are valid only while it lives.
    engine::testkit::Driver d;
    TabMenu* menu = nullptr;
    std::vector<TabItem*> tabs;
    std::vector<std::string> selections;  // "now<-before"
    explicit Strip(int defaultIndex) {
        auto& canvas = engine::ui::AddCanvas("Canvas");
        auto& strip = engine::ui::Element(canvas.gameObject(), "Tabs", {600, 100});
        menu = &strip.AddComponent<TabMenu>();
        menu->DefaultIndex(defaultIndex);
        for (int i = 0; i < 4; ++i) {
            auto& b =
                engine::ui::TextButton(strip, "Tab" + std::to_string(i), std::to_string(i),
                                       {140, 80}, {-225.0f + 150 * i, 0}, {0.9f, 0.6f, 0.3f, 1});
            tabs.push_back(&b.gameObject().AddComponent<TabItem>());
        }
        // The listener is in place before the first step because the default tab is selected on
        // start; added later, it would miss that entry. It captures this, so a Strip must not be
        // copied or moved.
        menu->OnSelectTab.AddListener(
            [this](TabMenu&, engine::GameObject* now, engine::GameObject* before) {
                selections.push_back(now->name + "<-" + (before ? before->name : "none"));
            });
        d.Step();
    }
    // The tabs sit at -225 + 150 * i from the strip's middle, which is at x 360, so tab 3 is
    // tapped at 135 + 450 = 585.
    void TapTab(int i) { d.Tap(135.0f + 150 * i, 640); }
    bool Clickable(int i) const { return tabs[i]->button()->interactable; }
};

TEST(TabMenu, StartsOnItsDefaultTabWithTheFirstAsThePrevious) {
    Strip s(2);
    EXPECT_EQ(s.menu->CurrentIndex(), 2);
    // Nothing was selected before, yet a default of 2 reports tab 0 as the previous one; a default
    // of 0 reports -1 and a null object.
    EXPECT_EQ(s.menu->PrevIndex(), 0);
    EXPECT_EQ(s.menu->Current(), &s.tabs[2]->gameObject());
    EXPECT_EQ(s.selections, std::vector<std::string>{"Tab2<-Tab0"});
    EXPECT_TRUE(s.Clickable(0) && s.Clickable(1) && s.Clickable(3));
    EXPECT_FALSE(s.Clickable(2));
    EXPECT_EQ(s.tabs[1]->Menu.Get(), s.menu);

    Strip first(0);
    EXPECT_EQ(first.menu->PrevIndex(), -1);
    EXPECT_EQ(first.selections, std::vector<std::string>{"Tab0<-none"});
}

TEST(TabMenu, ATapSelectsTheTabAndAsksForAVibration) {
    Strip s(0);
    // The counter is not tied to this Strip, so the test compares differences; requests made
    // earlier do not matter.
    int before = Vibration::Vibration::Requests();
    s.TapTab(3);
    EXPECT_EQ(s.menu->CurrentIndex(), 3);
    EXPECT_EQ(s.menu->PrevIndex(), 0);
    EXPECT_FALSE(s.Clickable(3));
    EXPECT_TRUE(s.Clickable(0));
    EXPECT_EQ(s.selections.back(), "Tab3<-Tab0");
    EXPECT_EQ(Vibration::Vibration::Requests(), before + 1);

    // The selected tab's button is not interactable: tapping it again does nothing.
    s.TapTab(3);
    EXPECT_EQ(s.selections.size(), 2u);
    EXPECT_EQ(Vibration::Vibration::Requests(), before + 1);
}

TEST(TabMenu, AVetoKeepsTheCurrentTabAndStillVibrates) {
    Strip s(1);
    int asked = -1;
    s.menu->OnPreSelectTab.AddListener([&](TabMenu&, TabItemCheckker& c) {
        // CurrentIndex in the checker is the tab being asked for, 2, while the menu's own index is
        // still 1.
        asked = c.CurrentIndex;
        c.CanSelect = false;
    });
    int before = Vibration::Vibration::Requests();
    s.TapTab(2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(s.menu->CurrentIndex(), 1);
    EXPECT_EQ(s.menu->Current(), &s.tabs[1]->gameObject());
    EXPECT_FALSE(s.Clickable(1));
    EXPECT_EQ(s.selections.size(), 1u);
    // The request is counted although the selection was refused, so it follows the click and not
    // the change of tab.
    EXPECT_EQ(Vibration::Vibration::Requests(), before + 1);
}

TEST(TabMenu, SelectingByItemOrIndexAndBadIndicesLeaveTheMenuWhole) {
    Strip s(0);
    s.menu->ChoiceTab(*s.tabs[2]);
    EXPECT_EQ(s.menu->CurrentIndex(), 2);
    EXPECT_EQ(s.selections.back(), "Tab2<-Tab0");

    // A tab of no menu: the first is selected.
    auto& stray = s.d.engine().CreateObject("Stray").AddComponent<TabItem>();
    s.menu->ChoiceTab(stray);
    EXPECT_EQ(s.menu->CurrentIndex(), 0);
    EXPECT_EQ(s.selections.back(), "Tab0<-Tab2");

    // Three entries so far: the start, the choice by item and the stray. Index 7 lies past the
    // last tab, 3, and must add none.
    auto count = s.selections.size();
    s.menu->ChoiceTab(7);  // logged, nothing shown changes
    EXPECT_EQ(s.selections.size(), count);
    EXPECT_EQ(s.menu->CurrentIndex(), 0);
    EXPECT_EQ(s.menu->Current(), &s.tabs[0]->gameObject());
}

}  // namespace
}  // namespace ZRKit
