// The one frame every popup is built in: the parts each look gives (the object names scripts
// and tests tap), where the ribbon and close button sit on the window's top edge, and how the
// frame opens and closes with the popup animation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "global/PopupFrame.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit_ui/UiScene.h"

using Game::Logics::Global::BuildPopupFrame;
using Game::Logics::Global::PopupClose;
using Game::Logics::Global::PopupFrame;
using Game::Logics::Global::PopupFrameLook;
using Game::Logics::Global::ResizePopupFrame;

namespace {

// Each test builds a Screen from a PopupFrameLook, then checks the object tree, the positions or
// the animation of the resulting PopupFrame. Opening and closing need simulated time, so those
// tests step the driver between calls and read the panel's scale and the root's active flag. All
// looks share this size, and the resize test derives the close button's x from its width.
constexpr engine::Vec2 kSize{500, 400};

// The scene's builder runs inside the constructor of screen and assigns frame through the captured
// this. Members are initialised in declaration order, so with frame placed after screen its own
// initialisation would come later, on top of the assigned value.
struct Screen {
    PopupFrame frame;  // set while the scene is built, so declared first
    testsupport::UiScene screen;
    explicit Screen(const PopupFrameLook& look)
        : screen([this, look](engine::GameObject& popupRoot) {
              frame = BuildPopupFrame(popupRoot, "Frame", look);
              // This sibling gives Open something to overtake. Without it Frame could already be
              // the last child, and the check that opening brings it to the front would prove
              // nothing.
              engine::ui::Element(popupRoot, "Other", {10, 10});  // a popup built after it
          }) {}
    engine::GameObject& root() { return *frame.root; }
    float scale() { return frame.panel->transform.localScale.x; }
};

PopupFrameLook Look(PopupClose close) {
    PopupFrameLook look{.size = kSize};
    look.close = close;
    return look;
}

}  // namespace

// Paths start at the frame's root. The close style decides both name and glyph: Accent gives
// BtnClose with Cross, Red gives BtnClose with X, Plain gives Close with Label. The shop look
// renames the panel to Window, so the window inside it becomes Window/Window and no Panel may
// remain.
TEST(PopupFrame, EachLookBuildsItsPartsUnderTheirNames) {
    PopupFrameLook hall = Look(PopupClose::Red);
    hall.ribbonShadow = true;
    PopupFrameLook quest = Look(PopupClose::Plain);
    quest.border = false;
    PopupFrameLook shop = Look(PopupClose::None);
    shop.panelName = "Window";
    shop.border = false;
    struct Case {
        const char* name;
        PopupFrameLook look;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"bag",
         Look(PopupClose::Accent),
         {"Panel/Shadow", "Panel/Window", "Panel/Border", "Panel/Ribbon/Title",
          "Panel/BtnClose/Rim", "Panel/BtnClose/Cross"},
         {"Panel/RibbonShadow", "Panel/Close"}},
        {"hall",
         hall,
         {"Panel/RibbonShadow", "Panel/Border", "Panel/BtnClose/Rim", "Panel/BtnClose/X"},
         {"Panel/Close"}},
        {"quest",
         quest,
         {"Panel/Close/Label", "Panel/Ribbon/Title"},
         {"Panel/Border", "Panel/BtnClose"}},
        {"shop",
         shop,
         {"Window/Window", "Window/Ribbon/Title"},
         {"Panel", "Window/BtnClose", "Window/Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s(c.look);
        engine::GameObject& root = s.root();
        EXPECT_EQ(root.name, "Frame");
        EXPECT_FALSE(root.activeSelf());  // hidden until opened
        auto* dim = root.GetComponent<engine::Image>();
        ASSERT_NE(dim, nullptr);  // the dim catches every tap behind the window
        EXPECT_EQ(dim->color.a, ZRKit::UI::Theme::Get().palette.overlay.a);
        EXPECT_NE(s.frame.panel->GetComponent<ZRKit::UI::UIPopupAnim>(), nullptr);
        for (const std::string& path : c.present)
            EXPECT_NE(root.Find(path), nullptr) << path;
        for (const std::string& path : c.absent)
            EXPECT_EQ(root.Find(path), nullptr) << path;
        // Comparing two conditions checks both directions: a look without a close button leaves
        // the handle empty, and each other look must fill it.
        EXPECT_EQ(s.frame.close.Get() == nullptr, c.look.close == PopupClose::None);
    }
}

TEST(PopupFrame, TheRibbonAndCloseButtonFollowTheTopEdgeWhenTheWindowGrows) {
    PopupFrameLook look = Look(PopupClose::Red);
    look.ribbonShadow = true;
    look.closeInset = 18;
    Screen s(look);
    const PopupFrame& f = s.frame;
    // Measured before the first resize, so the loop checks that the shadow keeps its built
    // distance from the ribbon, whatever that is.
    const float shadowBelow =
        f.ribbon->transform.localPosition.y - f.ribbonShadow->transform.localPosition.y;
    // The first height is the built one, then the window grows and shrinks on the same frame. An
    // offset added up from one resize to the next would show here.
    for (float height : {400.0f, 640.0f, 300.0f}) {
        SCOPED_TRACE(height);
        ResizePopupFrame(f, height);
        EXPECT_EQ(f.panel->rect.size.y, height);
        EXPECT_EQ(f.window->rect.size.y, height);
        EXPECT_EQ(f.shadow->rect.size.y, height);
        // Positions count from the panel's centre, so the top edge is at height / 2. At height 640
        // the border is 624 high, the ribbon sits at 316, and the close button, inset by 18, at x
        // 232 and y 302.
        EXPECT_EQ(f.border->rect.size.y, height - 16);
        EXPECT_EQ(f.ribbon->transform.localPosition.y, height / 2 - 4);
        EXPECT_FLOAT_EQ(
            f.ribbon->transform.localPosition.y - f.ribbonShadow->transform.localPosition.y,
            shadowBelow);
        const auto& close = f.close->gameObject().transform.localPosition;
        EXPECT_EQ(close.x, kSize.x / 2 - 18);
        EXPECT_EQ(close.y, height / 2 - 18);
    }
}

TEST(PopupFrame, OpensInFrontScalingInAndClosesAfterScalingOut) {
    Screen s(Look(PopupClose::Accent));
    engine::testkit::Driver& d = s.screen.driver;
    s.frame.Close();  // not shown: nothing happens
    EXPECT_FALSE(s.root().activeSelf());

    s.frame.Open();
    EXPECT_TRUE(s.root().activeSelf());
    EXPECT_TRUE(s.frame.shown);
    const engine::GameObject& popupRoot = *s.root().parent();
    EXPECT_EQ(&popupRoot.child(popupRoot.childCount() - 1), &s.root());  // in front
    EXPECT_EQ(s.scale(), 0);
    d.StepSeconds(ZRKit::UI::UIPopupAnim::ShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(s.scale(), 1);

    // Close clears shown at once but leaves the root active until the panel has scaled out. The
    // two steps below require that to take more than 0.2 s and at most 0.45 s.
    s.frame.Close();
    EXPECT_FALSE(s.frame.shown);
    d.StepSeconds(0.2);
    EXPECT_TRUE(s.root().activeSelf());  // still scaling out
    d.StepSeconds(0.25);
    EXPECT_FALSE(s.root().activeSelf());
    EXPECT_EQ(s.scale(), 0);
}

TEST(PopupFrame, OpeningAgainWhileItClosesKeepsItOpen) {
    Screen s(Look(PopupClose::Accent));
    engine::testkit::Driver& d = s.screen.driver;
    s.frame.Open();
    d.StepSeconds(0.5);
    s.frame.Close();
    // Stops partway through the scale-out, which the test above shows is still running at 0.2 s.
    // The second Open must win over the pending deactivation, and the full second after it is long
    // enough for a leftover one to strike.
    d.StepSeconds(0.2);
    s.frame.Open();
    d.StepSeconds(1);
    EXPECT_TRUE(s.root().activeSelf());
    EXPECT_TRUE(s.frame.shown);
    EXPECT_FLOAT_EQ(s.scale(), 1);
}

// Here the root itself is scaled to 0, not the panel that scale() reads, and it stays active where
// other looks start inactive.
TEST(PopupFrame, AFrameHiddenByScaleStaysActiveAtScaleZero) {
    PopupFrameLook look = Look(PopupClose::None);
    look.hideByScale = true;
    Screen s(look);
    EXPECT_TRUE(s.root().activeSelf());
    EXPECT_EQ(s.root().transform.localScale.x, 0);
}
