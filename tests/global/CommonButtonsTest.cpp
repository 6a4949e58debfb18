// The ad, animated and currency buttons, the transition and the reward fly-in, driven frame
// by frame on a headless screen.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "global/AnimManager.h"
#include "global/CommonAdButton.h"
#include "global/CommonBuild.h"
#include "global/CommonCurrencyButton.h"
#include "global/CommonSPButton.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "global/GameUiScene.h"
#include "kit/event/EventManager.h"
#include "kit/net/NetState.h"
#include "sdk/ad/AdManager.h"

using namespace Game::Logics::Global;
using Game::Logics::Gameplay::PropType;
using Game::Logics::SDK::AdManager;
using Game::Logics::SDK::AdResult;
using ZRKit::UI::UIManager;

namespace {

// A status bar that stands its counters at fixed points.
struct FixedBar : StatusBarTargets {
    // The four points differ in x, so an icon sent to the wrong counter would miss the x check of
    // the fly-in test.
    engine::Vec3 EnergyBarPos() const override { return {-90, 582, 0}; }
    engine::Vec3 GoldBarPos() const override { return {90, 582, 0}; }
    engine::Vec3 DiamondBarPos() const override { return {270, 582, 0}; }
    engine::Vec3 ExpBarPos() const override { return {-270, 582, 0}; }
};

// The ad network's end of the ad it shows, as an adapter reports it on the main thread.
void AdEnded(Game::Logics::SDK::AdOutcome outcome) {
    AdManager::EndShow(outcome, AdManager::AdDefaultID);
}

}  // namespace

// An ad network that always has an ad; the test finishes the ads itself.
struct AlwaysReady : Game::Logics::SDK::IAdChanel {
    void Init() override {}
    bool IsReady(const std::string&) override { return true; }
    // Does nothing, so a request stays pending until the test calls AdFinished.
    void Show(const std::string&) override {}
};

TEST(CommonAdButton, OnlyTheAdAButtonStartedPaysItAndOnlyWhenWatched) {
    using Game::Logics::SDK::AdOutcome;
    testsupport::GameUiScene s([](engine::GameObject& popupRoot) {
        BuildAdButton(popupRoot, "SpeedUp", "免费加速", {280, 96}, {0, 100});
        BuildAdButton(popupRoot, "Unlock", "免费解锁", {280, 96}, {0, -100});
        Context::tip().Connect(BuildCommonTip(popupRoot));
    });
    int speedUps = 0, unlocks = 0;
    auto button = [&](const char* name) {
        return s.driver.FindObject(std::string("Popup Root/") + name + "/Face")
            ->GetComponent<CommonAdButton>();
    };
    button("SpeedUp")->onAdCompleted.AddListener([&] { ++speedUps; });
    button("Unlock")->onAdCompleted.AddListener([&] { ++unlocks; });

    AdEnded(AdOutcome::Watched);  // nobody asked
    EXPECT_EQ(speedUps + unlocks, 0);
    // No ad could be shown: the player is told, and a later ad of someone else pays nothing.
    ASSERT_TRUE(s.driver.TapObject("Popup Root/SpeedUp"));
    s.driver.StepSeconds(0.3);
    EXPECT_TRUE(s.driver.ShowsText("当前无网络，请连接网络！"));
    ZRKit::Net::NetState::HasNetwork() = true;
    ASSERT_TRUE(s.driver.TapObject("Popup Root/SpeedUp"));
    s.driver.StepSeconds(0.3);
    EXPECT_TRUE(s.driver.ShowsText("广告尚未就绪"));  // no ad network in this scene yet
    EXPECT_FALSE(button("SpeedUp")->_isShowAd);
    s.driver.Screenshot(MR_BINARY_DIR "/screens/ad_buttons.png");
    AdEnded(AdOutcome::Watched);
    EXPECT_EQ(speedUps, 0);

    AdManager::Use(std::make_shared<AlwaysReady>());
    ASSERT_TRUE(s.driver.TapObject("Popup Root/SpeedUp"));
    EXPECT_TRUE(button("SpeedUp")->_isShowAd);
    AdEnded(AdOutcome::Watched);
    EXPECT_EQ(speedUps, 1);
    EXPECT_EQ(unlocks, 0);
    AdEnded(AdOutcome::Watched);  // rewarded once per press
    EXPECT_EQ(speedUps, 1);

    // A skipped or failed ad ends its button's wait, says it paid nothing, and no later ad
    // (the hand-in's, which no button asked for, or another button's) pays that button.
    const struct {
        AdOutcome outcome;
        const char* tip;
    } unpaid[] = {{AdOutcome::Skipped, "已跳过广告，未获得奖励"},
                  {AdOutcome::Failed, "广告播放失败"}};
    for (const auto& c : unpaid) {
        s.driver.StepSeconds(3);  // the last toast has gone
        ASSERT_TRUE(s.driver.TapObject("Popup Root/Unlock"));
        AdEnded(c.outcome);
        s.driver.StepSeconds(0.3);
        EXPECT_TRUE(s.driver.ShowsText(c.tip)) << c.tip;
        EXPECT_FALSE(button("Unlock")->_isShowAd) << c.tip;
        ASSERT_EQ(AdManager::ShowAd(AdManager::AdDefaultID),
                  Game::Logics::SDK::AdShowResult::Shown);
        AdEnded(AdOutcome::Watched);
        EXPECT_EQ(unlocks, 0) << c.tip;
    }
    ASSERT_TRUE(s.driver.TapObject("Popup Root/Unlock"));
    AdEnded(AdOutcome::Failed);
    ASSERT_TRUE(s.driver.TapObject("Popup Root/SpeedUp"));
    AdEnded(AdOutcome::Watched);
    EXPECT_EQ(speedUps, 2);
    EXPECT_EQ(unlocks, 0);

    // A button destroyed during its ad pays its own reward-if-gone, and only when watched.
    int paidAfterGone = 0;
    button("Unlock")->rewardIfGone = [&] { ++paidAfterGone; };
    ASSERT_TRUE(s.driver.TapObject("Popup Root/Unlock"));
    engine::Destroy(*s.driver.FindObject("Popup Root/Unlock"));
    s.driver.Step(1);
    AdEnded(AdOutcome::Watched);
    EXPECT_EQ(paidAfterGone, 1);
    EXPECT_EQ(unlocks, 0);

    AdManager::Reset();
    ZRKit::Net::NetState::HasNetwork() = false;
}

TEST(AnimGettingProp, ThreeCopiesFlyToTheGoldCounterAndTheRewardComesOnceAt0_6s) {
    testsupport::GameUiScene s([](engine::GameObject& popupRoot) {
        Context::statusBar().Connect(popupRoot.AddComponent<FixedBar>());
    });
    int paid = 0;
    AnimManager::PlayGettingProp(PropType::Gold, AnimManager::Icon(PropType::Gold), {0, -300, 0})
        .SetCount(3)
        .OnComplete([&] { ++paid; })
        .Start();
    auto flying = [&] {
        std::vector<engine::GameObject*> icons;
        for (auto& child : UIManager::uiPopupRoot()->children())
            if (child->name == "FlyingIcon" && !child->destroyRequested())
                icons.push_back(child.get());
        return icons;
    };
    EXPECT_EQ(flying().size(), 3u);
    s.driver.Step(33);  // 0.55 s at 60 frames a second
    ASSERT_EQ(flying().size(), 1u);
    // The last copy left 0.1 s late and is 90% of the way to the gold counter.
    engine::Vec3 at = flying()[0]->WorldPosition();
    engine::Vec3 gold = Context::statusBar()->GoldBarPos();
    EXPECT_NEAR(at.x, 0.9f * gold.x, 4);
    EXPECT_NEAR(at.y, -300 + 0.9f * (gold.y + 300), 35);
    EXPECT_EQ(paid, 0);
    s.driver.Step(2);  // 0.583 s
    EXPECT_EQ(paid, 0);
    s.driver.Step(1);  // 0.6 s
    EXPECT_EQ(paid, 1);
    s.driver.StepSeconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(flying().empty());
}

TEST(AnimGettingProp, WithNothingToFlyTheRewardIsPaidAtOnce) {
    testsupport::GameUiScene s(nullptr);
    int paid = 0;
    AnimManager::PlayGettingProp(PropType::Exp, AnimManager::Icon(PropType::Exp), {})
        .SetCount(0)
        .OnComplete([&] { ++paid; })
        .Start();
    // No copy will ever land to trigger the callback, so Start itself has to run it, and no frame
    // is stepped before this check.
    EXPECT_EQ(paid, 1);
}

TEST(CommonTranslation, CoversThenUncoversAndDeactivatesRunningEachCallbackOnce) {
    engine::Ref<CommonTranslation> transition;
    testsupport::GameUiScene s(
        [&](engine::GameObject& popupRoot) { transition = BuildCommonTranslation(popupRoot); });
    EXPECT_FALSE(transition->gameObject().activeSelf());
    int covered = 0, uncovered = 0;
    // Show activates the object itself and starts from a clear cover, so callers need not enable
    // it first.
    transition->Show([&] { ++covered; });
    EXPECT_TRUE(transition->gameObject().activeSelf());
    EXPECT_EQ(transition->_cover->alpha(), 0);
    s.driver.StepSeconds(0.2);
    EXPECT_GT(transition->_cover->alpha(), 0.2f);
    EXPECT_LT(transition->_cover->alpha(), 1);
    s.driver.StepSeconds(0.3);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(transition->_cover->alpha(), 1);
    EXPECT_TRUE(s.driver.ShowsText("加载中"));
    s.driver.Screenshot(MR_BINARY_DIR "/screens/transition.png");
    transition->Hide([&] { ++uncovered; });
    // Hide keeps the object active while the cover fades: it is still on at 0.3 s and off by 0.5
    // s, when the callback has run.
    s.driver.StepSeconds(0.3);
    EXPECT_TRUE(transition->gameObject().activeSelf());
    s.driver.StepSeconds(0.2);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(transition->gameObject().activeSelf());
}

TEST(CommonSPButton, AppearsEachTimeItIsShownThenStaysVisibleAndBouncesOnATap) {
    engine::Ref<engine::SkeletonAnimation> anim;
    testsupport::GameUiScene s([&](engine::GameObject& popupRoot) {
        engine::Button& b = BuildButton(popupRoot, "Play", "开始", {260, 96}, {}, GreenButton());
        b.gameObject().AddComponent<CommonSPButton>();
        anim = b.gameObject().AddComponent<engine::SkeletonAnimation>();
    });
    // Track 0 has no current entry when nothing plays, so that case reads as empty text instead of
    // following a null pointer.
    auto playing = [&] { return anim->GetCurrent(0) ? anim->GetCurrent(0)->name : ""; };
    EXPECT_EQ(playing(), "Appear");
    s.driver.StepSeconds(0.4);
    EXPECT_EQ(playing(), "Visible");
    ASSERT_TRUE(s.driver.TapObject("Popup Root/Play"));
    EXPECT_EQ(playing(), "Tapped");
    engine::GameObject& holder = *s.driver.FindObject("Popup Root/Play");
    // Switching the object off and on counts as being shown again, so Appear must replace the
    // Tapped clip that was playing.
    holder.SetActive(false);
    holder.SetActive(true);
    s.driver.Step();
    EXPECT_EQ(playing(), "Appear");
}

TEST(CommonCurrencyButton, ShowsTheSpriteOfItsCurrency) {
    testsupport::GameUiScene s(nullptr);
    Context::LoadAtlas();
    auto& o = engine::ui::Element(*UIManager::uiPopupRoot(), "Buy", {200, 80});
    auto& button = o.AddComponent<CommonCurrencyButton>();
    button.icon = o.AddComponent<engine::Image>();
    button._currencyTypeSprites = {Context::uiAtlas().GetSprite("icon_gold"),
                                   Context::uiAtlas().GetSprite("icon_diamond")};
    button.ChangeType(CurrencyType::Diamond);
    EXPECT_EQ(button.icon->sprite, Context::uiAtlas().GetSprite("icon_diamond"));
    EXPECT_EQ(button._currencyType, CurrencyType::Diamond);
    button._currencyTypeSprites.resize(1);
    button.ChangeType(CurrencyType::Diamond);  // no sprite for it: logged, left alone
    EXPECT_TRUE(s.driver.Logged("CommonCurrencyButton: no sprite for currency 1"));
}
