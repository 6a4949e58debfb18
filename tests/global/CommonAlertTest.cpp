// The alert and the toast as the player sees and uses them: real taps on the alert's buttons,
// Esc, and the toast's fade read from its group and from headless frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "global/CommonAlert.h"
#include "global/CommonBuild.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/GameUiScene.h"

using namespace Game::Logics::Global;

namespace {

constexpr const char* kConfirm = "Popup Root/CommonAlert/Panel/Buttons/Confirm";
constexpr const char* kCancel = "Popup Root/CommonAlert/Panel/Buttons/Cancel";

struct AlertScreen {
    engine::Ref<CommonAlert> alert;
    engine::Ref<CommonTip> tip;
    testsupport::GameUiScene screen;
    AlertScreen()
        : screen([this](engine::GameObject& popupRoot) {
              alert = BuildCommonAlert(popupRoot);
              tip = BuildCommonTip(popupRoot);
              Context::alert().Connect(alert);  // as the wiring does
          }) {}
    engine::testkit::Driver& d() { return screen.driver; }
};

// Asks through the awaitable and records the answer.
struct Answer {
    std::shared_ptr<bool> confirmed = std::make_shared<bool>(false);
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

engine::Routine Ask(std::string cancelTitle, Answer answer) {
    co_await engine::Nested(
        CommonAlert::Show("确定要出售这件物品吗？", "出售", cancelTitle, answer.confirmed));
    *answer.done = true;
}

}  // namespace

TEST(CommonAlert, TheAwaitableEndsWithTheButtonThePlayerTaps) {
    struct Case {
        const char* cancelTitle;
        const char* tap;
        bool confirmed;
    };
    const Case cases[] = {
        {"", kConfirm, true}, {"再想想", kConfirm, true}, {"再想想", kCancel, false}};
    for (const auto& c : cases) {
        AlertScreen s;
        Answer answer;
        s.alert->StartRoutine(Ask(c.cancelTitle, answer));
        s.d().StepSeconds(0.35);
        EXPECT_TRUE(s.d().ShowsText("确定要出售这件物品吗？"));
        EXPECT_TRUE(s.d().ShowsText("出售"));
        bool withCancel = *c.cancelTitle != 0;
        // No cancel title: no cancel button; with one, the button shows it.
        EXPECT_EQ(s.d().FindObject(kCancel)->activeInHierarchy(), withCancel) << c.cancelTitle;
        EXPECT_EQ(s.d().ShowsText("再想想"), withCancel);
        s.d().StepSeconds(1);
        EXPECT_FALSE(*answer.done);  // it waits for the player
        auto tapped = s.d().TapObject(c.tap);
        ASSERT_TRUE(tapped) << tapped.error;
        s.d().Step();
        EXPECT_TRUE(*answer.done);
        EXPECT_EQ(*answer.confirmed, c.confirmed) << c.cancelTitle << " " << c.tap;
        s.d().StepSeconds(0.45);
        EXPECT_FALSE(s.d().ShowsText("确定要出售这件物品吗？"));  // scaled to 0, still active
        EXPECT_TRUE(s.alert->gameObject().activeSelf());
        EXPECT_EQ(s.alert->transform().localScale.x, 0);
    }
}

TEST(CommonAlert, ADoubleTapRunsTheConfirmActionOnce) {
    AlertScreen s;
    int confirmed = 0;
    CommonAlert::Show(
        "体力不足", [&] { ++confirmed; }, "知道了");
    s.d().StepSeconds(0.35);
    ASSERT_TRUE(s.d().TapObject(kConfirm));
    s.d().TapObject(kConfirm);  // the window is shrinking under the finger
    s.d().StepSeconds(0.5);
    EXPECT_EQ(confirmed, 1);
}

TEST(CommonAlert, EscCancelsAnAlertWithACancelButtonAndLeavesAConfirmOnlyOne) {
    AlertScreen s;
    auto& input = s.d().engine().Service<engine::Input>();
    Answer withCancel;
    s.alert->StartRoutine(Ask("取消", withCancel));
    s.d().StepSeconds(0.35);
    input.PushEscape();
    s.d().Step(2);
    EXPECT_TRUE(*withCancel.done);
    EXPECT_FALSE(*withCancel.confirmed);
    s.d().StepSeconds(0.5);

    Answer confirmOnly;
    s.alert->StartRoutine(Ask("", confirmOnly));
    s.d().StepSeconds(0.35);
    input.PushEscape();
    s.d().StepSeconds(0.5);
    EXPECT_FALSE(*confirmOnly.done);
    EXPECT_TRUE(s.alert->shown());
    EXPECT_TRUE(s.d().ShowsText("确定要出售这件物品吗？"));
}

TEST(CommonAlert, AWaitingAskReplacedByAnotherPopupEndsUnconfirmed) {
    AlertScreen s;
    Answer first, second;
    s.alert->StartRoutine(Ask("", first));
    s.d().StepSeconds(0.35);
    s.alert->StartRoutine(Ask("取消", second));
    s.d().Step(2);
    EXPECT_TRUE(*first.done);  // its buttons now answer the second
    EXPECT_FALSE(*first.confirmed);
    EXPECT_FALSE(*second.done);
    s.d().StepSeconds(0.35);
    ASSERT_TRUE(s.d().TapObject(kConfirm));
    s.d().Step();
    EXPECT_TRUE(*second.done);
    EXPECT_TRUE(*second.confirmed);
}

TEST(CommonAlert, WithoutAnAlertInTheSceneTheAwaitableEndsAtOnceUnconfirmed) {
    testsupport::GameUiScene s(nullptr);
    Answer answer;
    *answer.confirmed = true;
    auto& host = s.driver.FindObject("UIManager")->AddComponent<engine::Component>();
    host.StartRoutine(Ask("", answer));
    EXPECT_TRUE(*answer.done);
    EXPECT_FALSE(*answer.confirmed);
    EXPECT_TRUE(s.driver.Logged("CommonAlert: no alert in this scene"));
}

TEST(CommonTip, ASecondToastRestartsTheFadeAndOnlyItsHideRuns) {
    AlertScreen s;
    auto alpha = [&] { return s.tip->_canvasGroup->alpha(); };
    s.tip->Show("金币不足");
    s.d().StepSeconds(0.5);
    EXPECT_EQ(alpha(), 1);
    s.tip->Show("体力不足");
    EXPECT_EQ(alpha(), 0);  // restarts from nothing with the new text
    EXPECT_EQ(s.tip->_textMsg->text, "体力不足");
    s.d().StepSeconds(0.15);
    EXPECT_NEAR(alpha(), 0.5f, 0.07f);
    EXPECT_NEAR(s.tip->transform().localPosition.y, -10, 1.5f);
    // The first toast's hide would have started 1.3 s after it, 0.8 s after the second.
    s.d().StepSeconds(1.12);  // 1.27 s after the second
    EXPECT_EQ(alpha(), 1);
    s.d().StepSeconds(0.18);  // 1.45 s: fading out while rising on
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    EXPECT_GT(s.tip->transform().localPosition.y, 0);
    s.d().StepSeconds(0.2);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(s.d().ShowsText("体力不足"));
}

TEST(CommonTip, MidFadeTheToastBlendsBetweenTheScreenAndItsPill) {
    AlertScreen s;
    s.tip->Show("金币不足");
    auto pillPixel = [&] {
        // Inside the pill, left of the text; the pill rests at y 970 (330 below the centre).
        engine::Rgba8 c = engine::pixel::Unpremultiply(s.d().Capture().row(970)[250]);
        return c;
    };
    engine::Rgba8 before = pillPixel();
    s.d().StepSeconds(0.15);
    engine::Rgba8 mid = pillPixel();
    s.d().StepSeconds(0.3);
    engine::Rgba8 full = pillPixel();
    EXPECT_EQ(before.r, 255);  // the white screen
    EXPECT_LT(full.r, 90);     // the dark pill
    EXPECT_GT(mid.r, full.r + 40);
    EXPECT_LT(mid.r, before.r - 40);
}
