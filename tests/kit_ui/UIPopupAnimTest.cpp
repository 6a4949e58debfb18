// Popups scale in with an overshoot and out with a pull-back, as the player sees them: the
// drawn width of a red window is measured on headless frames.
#include <gtest/gtest.h>

#include "kit/ui/UIPopup.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit_ui/UiScene.h"

using ZRKit::UI::UIPopup;
using ZRKit::UI::UIPopupAnim;

namespace {

// Popups are built in a headless scene, then time is stepped forward and the red pixels on one row
// are counted, so the animation is judged by what is drawn. Window puts a red panel under an
// object with a UIPopupAnim, and the UIPopupAnim tests call Show or Hide on it and sample the
// width at chosen moments. The last test goes through UIPopup instead, whose Open and Close have
// to drive the animation and the object's active state together.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr float kWidth = 400;
constexpr int kRow = 640;  // the screen's middle row

struct Window {
    engine::Ref<UIPopupAnim> anim;  // set while the scene is built, so declared first
    testsupport::UiScene screen;
    Window()
        : screen([this](engine::GameObject& popupRoot) {
              auto& popup = engine::ui::Element(popupRoot, "Popup", {kWidth, 300});
              anim = popup.AddComponent<UIPopupAnim>();
              engine::ui::Panel(popup, "Face", {kWidth, 300}, {}, {1, 0, 0, 1});
          }) {}
    // Captures a new frame and counts only exact matches of the red, so a blended edge pixel is
    // left out. That is why settled widths are compared within 1.
    int Width() { return screen.CountRow(kRow, kRed); }
};

}  // namespace

TEST(UIPopupAnim, ShowGrowsFromNothingPastFullSizeAndSettles) {
    Window w;
    w.anim->Show(UIPopupAnim::ShowSeconds);
    // No time is stepped between Show and this capture, so Show itself has to set the starting
    // scale.
    EXPECT_EQ(w.Width(), 0);  // scale 0 at once
    w.screen.driver.StepSeconds(0.05);
    int early = w.Width();
    EXPECT_GT(early, 0.3f * kWidth);
    EXPECT_LT(early, 0.9f * kWidth);
    w.screen.driver.StepSeconds(0.10);
    // 0.15 s after Show the width must pass 410, and 0.2 s later it must be back at 400.
    EXPECT_GT(w.Width(), kWidth + 10);  // the out-back overshoot
    w.screen.driver.StepSeconds(0.2);
    EXPECT_NEAR(w.Width(), kWidth, 1);
    EXPECT_FALSE(w.anim->animating());
}

TEST(UIPopupAnim, HideShrinksToNothingThenRunsTheCompletionOnce) {
    Window w;
    w.screen.driver.Step(2);
    int completed = 0;
    w.anim->Hide(UIPopupAnim::HideSeconds).OnCompleted([&] { ++completed; });
    w.screen.driver.StepSeconds(0.1);
    EXPECT_GT(w.Width(), kWidth + 2);  // in-back pulls back (grows) first
    w.screen.driver.StepSeconds(0.2);
    EXPECT_LT(w.Width(), kWidth * 0.9f);  // then speeds up towards 0
    // At 0.3 s the hide is still running, and the next step, to 0.42 s, must take it past its end.
    EXPECT_EQ(completed, 0);
    w.screen.driver.StepSeconds(0.12);
    EXPECT_EQ(w.Width(), 0);
    EXPECT_EQ(completed, 1);
    w.screen.driver.StepSeconds(1);
    EXPECT_EQ(completed, 1);
}

TEST(UIPopupAnim, ShowingAgainStopsAHideBeforeItCompletes) {
    Window w;
    int completed = 0;
    w.anim->Hide(UIPopupAnim::HideSeconds).OnCompleted([&] { ++completed; });
    w.screen.driver.StepSeconds(0.2);
    w.anim->Show(UIPopupAnim::ShowSeconds);
    // This reaches 0.7 s after Hide, well past the time its completion would have run, so a count
    // of 0 shows that Show cancelled it.
    w.screen.driver.StepSeconds(0.5);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(w.Width(), kWidth, 1);
}

TEST(UIPopupAnim, TheAnimationDiesWithItsObject) {
    Window w;
    int completed = 0;
    w.anim->Hide(UIPopupAnim::HideSeconds).OnCompleted([&] { ++completed; });
    engine::Destroy(w.anim->gameObject());
    w.screen.driver.StepSeconds(0.6);
    EXPECT_EQ(completed, 0);
    // The Ref turns false once its object is gone, so it can be tested here without touching a
    // dead component.
    EXPECT_FALSE(w.anim);
}

namespace {

// A popup window that counts its refreshes.
class CountingPopup : public UIPopup {
  public:
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

}  // namespace

TEST(UIPopup, OpenRefreshesAndScalesInCloseScalesOutThenDeactivates) {
    engine::Ref<CountingPopup> popup;
    testsupport::UiScene screen([&](engine::GameObject& popupRoot) {
        auto& o = engine::ui::Element(popupRoot, "Popup", {kWidth, 300});
        popup = o.AddComponent<CountingPopup>();
        auto& face = engine::ui::Panel(o, "Face", {kWidth, 300}, {}, {1, 0, 0, 1});
        // The animation sits on the child Face while the popup component is on its parent, so Open
        // and Close must find it below their own object.
        face.gameObject().AddComponent<UIPopupAnim>();
        o.SetActive(false);
    });
    popup->Open();
    EXPECT_EQ(popup->refreshes, 1);
    EXPECT_TRUE(popup->isOpen());
    screen.driver.StepSeconds(0.35);
    EXPECT_NEAR(screen.CountRow(kRow, kRed), kWidth, 1);
    popup->Close();
    // isOpen changes as soon as Close is called, while the object stays active until the shrink
    // has finished.
    EXPECT_FALSE(popup->isOpen());
    screen.driver.StepSeconds(0.3);
    EXPECT_TRUE(popup->gameObject().activeSelf());  // still shrinking
    screen.driver.StepSeconds(0.15);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}
