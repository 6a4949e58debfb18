// The UI manager: roots found by tag, coordinates between world, screen and canvas, the "UI"
// pool behind UIObject::Destroy, Esc on the topmost open popup, and the safe area.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "kit/ui/SafeAreaPanel.h"
#include "kit/ui/UIFlashAnim.h"
#include "kit/ui/UIPopup.h"
#include "kit_ui/UiScene.h"

using ZRKit::UI::UIManager;
using ZRKit::UI::UIPopup;

namespace {

// A pooled UI template "Badge": a small element with a popup component.
void RegisterBadge() {
    // The builder receives the parent and returns the new element. AddUI finds it by the
    // registered name, and the same name is used to count idle copies.
    UIManager::Pool().Register("Badge", [](engine::GameObject& parent) -> engine::GameObject& {
        auto& o = engine::ui::Element(parent, "Badge", {40, 40});
        o.AddComponent<UIPopup>();
        return o;
    });
}

}  // namespace

TEST(UIManager, FindsItsRootsAndConvertsBetweenWorldScreenAndLocalPoints) {
    engine::GameObject* card = nullptr;
    testsupport::UiScene screen([&](engine::GameObject& popupRoot) {
        card = &engine::ui::Element(popupRoot, "Card", {200, 100}, {100, 200});
        // The scale of 2 makes local units differ from screen units, so a conversion that ignored
        // scale would fail the checks below.
        card->transform.localScale = {2, 2, 1};
    });
    ASSERT_TRUE(UIManager::uiRoot());
    EXPECT_EQ(UIManager::uiRoot()->name, "UI Root");
    EXPECT_EQ(UIManager::uiPopupRoot()->name, "Popup Root");
    EXPECT_EQ(UIManager::canvasRoot().Get(), UIManager::uiRoot()->GetComponent<engine::Canvas>());
    EXPECT_FALSE(UIManager::uiCamera());  // an overlay canvas: the identity view
    EXPECT_EQ(UIManager::FindCanvas("Background"), UIManager::uiRoot()->Find("Background"));
    // Card exists, but under the popup root; this lookup covers the UI root, so the result is
    // null.
    EXPECT_EQ(UIManager::FindCanvas("Card"), nullptr);

    // World (0, 0) is the screen's centre; y goes up in the world and down on the screen.
    EXPECT_EQ(UIManager::WorldToScreen({0, 0, 0}), (engine::Vec2{360, 640}));
    // On the 720 by 1280 screen, x is 360 + 100 = 460 and y is 640 - 200 = 440.
    EXPECT_EQ(UIManager::WorldToScreen({100, 200, 0}), (engine::Vec2{460, 440}));
    EXPECT_EQ(UIManager::ScreenToWorld(nullptr, {460, 440}), (engine::Vec3{100, 200, 0}));
    // Local points count from the card's pivot in its own (unscaled) units.
    EXPECT_EQ(UIManager::ScreenToLocal(card, {460, 440}), (engine::Vec2{0, 0}));
    // This point is 40 right of and 20 above the card's pivot on screen; divided by the scale of
    // 2, that is (20, 10).
    EXPECT_EQ(UIManager::ScreenToLocal(card, {500, 420}), (engine::Vec2{20, 10}));
    // Without an element the result counts from the screen centre: 500 - 360 = 140 and 640 - 420 =
    // 220.
    EXPECT_EQ(UIManager::ScreenToLocal(nullptr, {500, 420}), (engine::Vec2{140, 220}));
    // No main camera in this scene.
    EXPECT_EQ(UIManager::WorldToScreen2({5, 5, 0}), (engine::Vec2{}));
    // Conversions that depend on the main camera give a zero vector when there is none, which
    // cannot be told apart from a real (0, 0).
    EXPECT_EQ(UIManager::WorldToLocal(card, {5, 5, 0}), (engine::Vec2{}));
}

TEST(UIManager, PooledObjectsGoBackToThePoolAndOthersAreDestroyed) {
    testsupport::UiScene screen(nullptr);
    RegisterBadge();
    engine::GameObject* pooled = UIManager::AddUI("Badge");
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->parent(), UIManager::uiPopupRoot().Get());
    EXPECT_TRUE(UIManager::IsSpawned(*pooled));
    // An unknown name gives null and a log line, so callers must check the result before using it.
    EXPECT_EQ(UIManager::AddUI("Missing"), nullptr);
    EXPECT_TRUE(screen.driver.Logged("AddUI Missing: no UI template of that name"));
    auto& plain = engine::ui::Element(*UIManager::uiPopupRoot(), "Plain", {40, 40});
    // A Ref turns false once its object is gone, so it can be tested after the step, when a plain
    // reference would dangle.
    engine::Ref<UIPopup> plainPopup(plain.AddComponent<UIPopup>());

    // One call closes both popups, but they end differently: the pooled one goes idle for reuse
    // and the plain one is destroyed. That is why the pooled pointer may still be read after the
    // step.
    UIManager::DestroyAllPopups();
    screen.driver.Step();
    EXPECT_FALSE(UIManager::IsSpawned(*pooled));
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(UIManager::Pool().IdleCount("Badge"), 1u);
    EXPECT_FALSE(plainPopup);  // destroyed at the end of the frame
}

TEST(UIManager, EscClosesTheTopmostOpenPopupFirst) {
    engine::Ref<UIPopup> lower, upper;
    int passedOn = 0;  // Esc presses the manager left to the game's older listener
    testsupport::UiScene screen([&](engine::GameObject& popupRoot) {
        lower = engine::ui::Element(popupRoot, "Lower", {300, 300}).AddComponent<UIPopup>();
        // Added after Lower under the same parent, so it is drawn above it and counts as the
        // topmost popup.
        upper = engine::ui::Element(popupRoot, "Upper", {200, 200}).AddComponent<UIPopup>();
        // Registered while the scene is being built, before the UI manager wakes, so the manager's
        // own listener is the newer one and gets each press first.
        engine::Engine::Current().Service<engine::Input>().AddEscapeListener([&] {
            ++passedOn;
            return true;
        });
    });
    auto& input = screen.driver.engine().Service<engine::Input>();
    // Each press closes one popup, so it takes two presses, each followed by a step, to close
    // both.
    input.PushEscape();
    screen.driver.Step();
    EXPECT_FALSE(upper->gameObject().activeSelf());  // no animation: closed at once
    EXPECT_TRUE(lower->isOpen());
    input.PushEscape();
    screen.driver.Step();
    EXPECT_FALSE(lower->gameObject().activeSelf());
    // The manager consumed both presses, since each had a popup to close. The older listener hears
    // Esc only when no popup is open.
    EXPECT_EQ(passedOn, 0);
    input.PushEscape();  // nothing open
    screen.driver.Step();
    EXPECT_EQ(passedOn, 1);
}

TEST(SafeAreaPanel, FitsTheSafeAreaAndLogsIt) {
    struct Case {
        engine::RectF area;
        engine::Vec2 anchorMin, anchorMax;
        const char* log;
    };
    // Anchors are the area's edges divided by the full extents. In the second case the lower edge
    // is 64 / 1280 = 0.05 and the upper edge (64 + 1152) / 1280 = 0.95, while x still spans 0 to
    // 1.
    const Case cases[] = {
        {{0, 0, 720, 1280},
         {0, 0},
         {1, 1},
         "ZR: New safe area applied to Safe: x=0, y=0, w=720, h=1280 on full extents w=720, "
         "h=1280"},
        {{0, 64, 720, 1152},
         {0, 0.05f},
         {1, 0.95f},
         "ZR: New safe area applied to Safe: x=0, y=64, w=720, h=1152 on full extents w=720, "
         "h=1280"},
    };
    // A new driver for each case keeps the safe area and the log of one case out of the next.
    for (const auto& c : cases) {
        engine::testkit::Driver d;
        // Set before the scene loads, because the anchors are checked right after loading with no
        // further step.
        d.engine().Service<engine::Display>().SetSafeArea(c.area);
        engine::GameObject* safe = nullptr;
        d.engine().scenes().Register("safe", [&](engine::Scene&) {
            auto& root = engine::ui::AddCanvas("Canvas").gameObject();
            safe = &engine::ui::Element(root, "Safe", {10, 10});
            safe->AddComponent<ZRKit::UI::SafeAreaPanel>();
        });
        d.LoadScene("safe");
        EXPECT_NEAR(safe->rect.anchorMin.x, c.anchorMin.x, 1e-6);
        EXPECT_NEAR(safe->rect.anchorMin.y, c.anchorMin.y, 1e-6);
        EXPECT_NEAR(safe->rect.anchorMax.x, c.anchorMax.x, 1e-6);
        EXPECT_NEAR(safe->rect.anchorMax.y, c.anchorMax.y, 1e-6);
        EXPECT_TRUE(d.Logged(c.log)) << c.log;
    }
}

TEST(UIFlashAnim, BlinksOnUnscaledTimeWhileTheGameIsPaused) {
    engine::Ref<engine::Image> dot;
    testsupport::UiScene screen([&](engine::GameObject& popupRoot) {
        dot = engine::ui::Panel(popupRoot, "Dot", {40, 40}, {}, {1, 0, 0, 1});
        dot->gameObject().AddComponent<ZRKit::UI::UIFlashAnim>();
    });
    // With a time scale of 0 the game clock stands still, so any change in alpha below must come
    // from unscaled time.
    screen.driver.engine().SetTimeScale(0);
    // Alpha starts at 1, is halfway down after 0.25 seconds, near 0 after 0.5 and back near 1
    // after 1.0. The tolerances allow for whole frames not landing exactly on those times.
    screen.driver.StepSeconds(0.25);
    EXPECT_NEAR(dot->alpha(), 0.5f, 0.05f);
    screen.driver.StepSeconds(0.25);
    EXPECT_LT(dot->alpha(), 0.05f);
    screen.driver.StepSeconds(0.5);
    EXPECT_GT(dot->alpha(), 0.95f);  // and back
}

TEST(UIManager, APooledObjectDestroyedThroughItsBaseGoesBackToThePool) {
    testsupport::UiScene screen(nullptr);
    RegisterBadge();
    engine::GameObject* pooled = UIManager::AddUI("Badge");
    ASSERT_NE(pooled, nullptr);
    // Tracks the object itself and not the popup, so the test can tell an idle object from a
    // destroyed one.
    engine::Ref<engine::GameObject> kept(*pooled);
    // Calling Destroy through the base type checks that code knowing only ZRBehavior still returns
    // a pooled object to its pool.
    ZRKit::ZRBehavior& base = *pooled->GetComponent<UIPopup>();
    base.Destroy();
    screen.driver.Step();
    ASSERT_TRUE(kept);  // not destroyed: idle in the pool
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_EQ(UIManager::Pool().IdleCount("Badge"), 1u);
}
