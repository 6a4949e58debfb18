// The cat's bubble: it grows in with its line, follows its point as the cat walks, and
// shrinks away when hidden.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameCharacterBubble.h"

using Game::Logics::Gameplay::GameCharacterBubble;

TEST(GameCharacterBubble, GrowsWithItsLineFollowsItsPointAndShrinksWhenHidden) {
    engine::testkit::Driver d;
    engine::GameObject& canvas = engine::ui::AddCanvas("Canvas").gameObject();
    engine::GameObject& cat = engine::ui::Element(canvas, "Cat", {80, 80}, {100, 50});
    engine::GameObject& point = engine::ui::Element(cat, "BubblePos", {1, 1}, {0, 60});
    engine::GameObject& bubbleObject = engine::ui::Element(canvas, "Bubble", {240, 80});
    engine::Text& text =
        engine::ui::Label(bubbleObject, "Text", "", 24, engine::Color::Black(), {220, 60});
    auto& bubble = bubbleObject.AddComponent<GameCharacterBubble>();
    bubble._textContent = &text;
    bubble._offset = {0, 20, 0};
    bubble.target = &point;
    d.Step();
    EXPECT_EQ(bubbleObject.transform.localScale.x, 0);  // nothing to say yet
    bubble.Show("喵～");
    EXPECT_TRUE(bubble.IsShow);
    EXPECT_EQ(text.text, "喵～");
    d.StepSeconds(GameCharacterBubble::ScaleSeconds + 0.05);
    EXPECT_FLOAT_EQ(bubbleObject.transform.localScale.x, 1);
    EXPECT_EQ(bubbleObject.WorldPosition(), (point.WorldPosition() + engine::Vec3{0, 20, 0}));
    cat.transform.localPosition.x = -150;  // the cat walks away
    d.Step();
    EXPECT_EQ(bubbleObject.WorldPosition(), (point.WorldPosition() + engine::Vec3{0, 20, 0}));
    bubble.Hide();
    EXPECT_FALSE(bubble.IsShow);
    d.StepSeconds(GameCharacterBubble::ScaleSeconds + 0.05);
    EXPECT_FLOAT_EQ(bubbleObject.transform.localScale.x, 0);
}
