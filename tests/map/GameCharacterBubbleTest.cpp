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

TEST(GameCharacterBubble, TwoShowingBubblesStackInsteadOfCoveringEachOther) {
    engine::testkit::Driver d;
    engine::GameObject& canvas = engine::ui::AddCanvas("Canvas").gameObject();
    auto makeBubble = [&](const std::string& name, engine::Vec2 catAt) -> GameCharacterBubble& {
        engine::GameObject& cat = engine::ui::Element(canvas, "Cat" + name, {80, 80}, catAt);
        engine::GameObject& point = engine::ui::Element(cat, "BubblePos", {1, 1}, {0, 60});
        engine::GameObject& o = engine::ui::Element(canvas, "Bubble" + name, {240, 80});
        auto& bubble = o.AddComponent<GameCharacterBubble>();
        bubble.target = &point;
        return bubble;
    };
    // Two cats side by side, closer than a bubble is wide; a third by the left edge.
    GameCharacterBubble& first = makeBubble("A", {100, 50});
    GameCharacterBubble& second = makeBubble("B", {160, 30});
    GameCharacterBubble& far = makeBubble("C", {-330, 40});
    auto at = [](GameCharacterBubble& b) { return b.gameObject().WorldPosition(); };
    second.Show("喵～");
    far.Show("喵呜");
    d.Step();
    EXPECT_EQ(at(second).y, 90);  // alone: above its cat
    first.Show("主人，你今天为什么不理我呢？");
    d.StepSeconds(GameCharacterBubble::ScaleSeconds + 0.05);
    EXPECT_EQ(at(first).y, 110);
    EXPECT_EQ(at(second).x, 160);
    EXPECT_EQ(at(second).y, 110 + 80 + GameCharacterBubble::Gap);  // stacked above the first
    EXPECT_EQ(at(far).y, 100);                                     // nothing to avoid
    // Its bubble stays inside the canvas: its left edge on the canvas's left edge.
    EXPECT_EQ(at(far).x - 120, canvas.WorldPosition().x - canvas.RectSize().x * 0.5f);
    first.Hide();
    d.Step();
    EXPECT_EQ(at(second).y, 90);  // back above its cat
}

// A bubble that cannot be seen (nothing to say, or its map hidden behind the board) is not
// updated; shown again, it stands where it would have followed its cat to.
TEST(GameCharacterBubble, RestsWhileItCannotBeSeenAndFollowsAgainWhenShown) {
    engine::testkit::Driver d;
    engine::GameObject& canvas = engine::ui::AddCanvas("Canvas").gameObject();
    engine::GameObject& map = engine::ui::Element(canvas, "Map", {720, 1280});
    engine::GameObject& cat = engine::ui::Element(map, "Cat", {80, 80}, {100, 50});
    engine::GameObject& point = engine::ui::Element(cat, "BubblePos", {1, 1}, {0, 60});
    engine::GameObject& bubbleObject = engine::ui::Element(map, "Bubble", {240, 80});
    auto& bubble = bubbleObject.AddComponent<GameCharacterBubble>();
    bubble.target = &point;
    d.Step();  // it finds it has nothing to say
    EXPECT_FALSE(bubble.enabled());
    d.Step();
    const std::size_t resting = d.engine().lastFrameUpdates();

    bubble.Show("喵～");
    d.Step();
    EXPECT_EQ(d.engine().lastFrameUpdates(), resting + 1);

    map.transform.localScale = {0, 0, 1};  // the board covers the map
    GameCharacterBubble::SetMapShown(map, false);
    cat.transform.localPosition.x = -150;  // the cat walks on behind the board
    d.StepSeconds(1);
    EXPECT_EQ(d.engine().lastFrameUpdates(), resting);
    EXPECT_FALSE(bubble.enabled());

    map.transform.localScale = {1, 1, 1};
    GameCharacterBubble::SetMapShown(map, true);
    EXPECT_EQ(bubbleObject.WorldPosition(), point.WorldPosition());  // at once, before a frame
    d.Step();
    EXPECT_EQ(d.engine().lastFrameUpdates(), resting + 1);

    bubble.Hide();
    d.StepSeconds(GameCharacterBubble::ScaleSeconds + 0.05);
    EXPECT_EQ(d.engine().lastFrameUpdates(), resting);  // shrunk away: rests again
}
