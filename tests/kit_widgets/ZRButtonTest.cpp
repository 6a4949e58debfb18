// ZRButton: a press shrinks the button on unscaled time, a tap clicks with its sound and springs
// back, dragging the finger off springs back silently, and a greyed button stays still.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"
#include "kit/ext/UIButtonEx.h"
#include "kit/widgets/ClickSound.h"
#include "kit/widgets/ZRButton.h"

namespace ZRKit {
namespace {

using engine::Vec3;

struct Screen {
    engine::testkit::Driver d;
    std::vector<bool> sounds;  // true: the closing sound
    engine::Button* button = nullptr;
    ZRButton* feedback = nullptr;
    int clicks = 0;
    Screen() {
        // The recorder takes the place of the sound player, so the test sees which sound was asked
        // for. It captures this, as the click listener does, so a Screen must stay where it was
        // built.
        d.engine().Service<ClickSound>().play = [this](bool close) { sounds.push_back(close); };
        auto& canvas = engine::ui::AddCanvas("Canvas");
        button = &engine::ui::TextButton(canvas.gameObject(), "Ok", "确定", {240, 88}, {},
                                         {0.3f, 0.7f, 0.4f, 1});
        button->onClick.AddListener([this] { ++clicks; });
        feedback = &button->gameObject().AddComponent<ZRButton>();
        feedback->_isOpenClickAnim = true;
        d.Step();
    }
    float scale() const { return button->gameObject().transform.localScale.x; }
    // Down, Move and Up are pushed one at a time, unlike the driver's whole Tap, so that a test
    // can step time in between and read the scale during the press.
    void Down(float x, float y) {
        d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Down, {x, y});
    }
    void Move(float x, float y) {
        d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Move, {x, y});
    }
    void Up(float x, float y) {
        d.engine().Service<engine::Input>().PushPointer(engine::PointerAction::Up, {x, y});
    }
};

TEST(ZRButton, PressShrinksOnUnscaledTimeAndATapClicksSpringsBackAndSounds) {
    Screen s;
    // A tween on scaled time would stay at 1 here, so reaching 0.9 shows that the press runs on
    // unscaled time.
    s.d.engine().SetTimeScale(0);  // a paused game still gives feedback
    s.Down(360, 640);
    s.d.StepSeconds(ZRButton::PressSeconds + 0.05);
    EXPECT_NEAR(s.scale(), 0.9f, 1e-3);

    s.Up(360, 640);
    s.d.StepSeconds(ZRButton::ReleaseSeconds + 0.05);
    EXPECT_NEAR(s.scale(), 1.0f, 1e-3);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.sounds, std::vector<bool>{false});  // the plain click

    s.feedback->_isPlayCloseSound = true;
    s.d.Tap(360, 640);
    s.feedback->_isOpenClickSound = false;
    s.d.Tap(360, 640);
    // Three clicks, two sounds: the first gives false, the second true with the closing sound on,
    // and the third nothing with the click sound off.
    EXPECT_EQ(s.sounds, (std::vector<bool>{false, true}));
}

TEST(ZRButton, DraggingTheFingerOffSpringsBackWithoutAClickOrSound) {
    Screen s;
    s.Down(360, 640);
    s.d.StepSeconds(0.2);
    EXPECT_LT(s.scale(), 0.99f);
    s.Move(360, 900);  // off the button
    s.d.StepSeconds(ZRButton::ReleaseSeconds + 0.05);
    EXPECT_NEAR(s.scale(), 1.0f, 1e-3);
    s.Up(360, 900);
    s.d.Step();
    EXPECT_EQ(s.clicks, 0);
    EXPECT_TRUE(s.sounds.empty());
}

TEST(ZRButton, AnotherTargetScalesFromItsOwnStartAndItsDeathEndsTheTween) {
    Screen s;
    auto& icon = engine::ui::Element(s.button->gameObject(), "Icon", {40, 40});
    icon.transform.localScale = {2, 2, 1};
    auto& other = s.button->gameObject().AddComponent<ZRButton>();
    other._isOpenClickAnim = true;
    other._isChangeAnimTarget = true;
    other._animTarget = engine::Ref<engine::GameObject>(icon);
    other._isOpenClickSound = false;
    // The button now carries two ZRButtons; the first is disabled so that it does not shrink the
    // button, whose scale must stay 1 while the icon's changes.
    s.feedback->SetEnabled(false);
    s.d.Step();
    s.Down(360, 640);
    s.d.StepSeconds(0.4);
    EXPECT_TRUE(other.IsChangeAnimTarget());
    // The icon starts at 2, so the press takes it to 2 * 0.9 = 1.8; shrinking to a fixed 0.9 would
    // fail here.
    EXPECT_NEAR(icon.transform.localScale.x, 1.8f, 1e-3);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    // The target dies while the finger is still down; the click must still arrive, as it does not
    // depend on the animation.
    s.d.engine().Destroy(icon);
    s.Up(360, 640);
    s.d.StepSeconds(0.6);  // the release finds no target and nothing breaks
    EXPECT_EQ(s.clicks, 1);
}

TEST(ZRButton, AGreyedButtonIgnoresTapsUntilItsDefaultMaterialIsBack) {
    Screen s;
    Ext::UIButtonEx::SetGrayMaterial(*s.button);
    s.d.Tap(360, 640);
    s.d.StepSeconds(0.3);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_TRUE(s.sounds.empty());
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);

    Ext::UIButtonEx::SetDefaultMaterial(*s.button);
    s.d.Tap(360, 640);
    EXPECT_EQ(s.clicks, 1);
    // One sound in all: the tap on the greyed button left none behind.
    EXPECT_EQ(s.sounds.size(), 1u);
}

}  // namespace
}  // namespace ZRKit
