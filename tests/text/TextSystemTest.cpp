// Texts are measured, wrapped and rasterised once: an unchanged text is drawn from the cache
// frame after frame, and a missing font is reported by name.
#include <gtest/gtest.h>

#include "engine/testing/Driver.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace engine {
namespace {

TEST(TextSystemTest, WrapsLongTextIntoLinesThatFitTheWidth) {
    TextSystem texts;
    TextRequest one{.text = "连续签到七天可以获得丰厚奖励", .pixelSize = 28};
    const Vec2 single = texts.Measure(one);
    EXPECT_GT(single.x, 300.0f);

    TextRequest wrapped = one;
    wrapped.wrapWidth = 200;
    const auto image = texts.Render(wrapped);
    EXPECT_GE(image->lineCount, 2);
    EXPECT_LE(image->bitmap.width(), 200);
    EXPECT_GT(image->bitmap.height(), image->lineHeight);

    // A newline starts a paragraph even without wrapping.
    TextRequest lines{.text = "金币\n钻石", .pixelSize = 28};
    EXPECT_EQ(texts.Render(lines)->lineCount, 2);
}

TEST(TextSystemTest, EmojiAreDrawnInColour) {
    TextSystem texts;
    const SpritePtr tree = texts.Emoji("🌳", 64);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->height(), 64);
    // Somewhere in the glyph a pixel is clearly green, not a grey outline.
    bool colourful = false;
    const Bitmap& b = tree->bitmap();
    for (int y = 0; y < b.height() && !colourful; ++y)
        for (int x = 0; x < b.width() && !colourful; ++x) {
            const Rgba8 p = b.At(x, y);
            colourful = p.a > 200 && p.g > p.r + 40 && p.g > p.b + 40;
        }
    EXPECT_TRUE(colourful);
}

TEST(TextSystemTest, AnUnchangedLabelIsRasterisedOnceAcrossFrames) {
    testkit::Driver d;
    Canvas& canvas = ui::AddCanvas("Canvas");
    Text& label =
        ui::Label(canvas.gameObject(), "Gold", "金币 1,280 🪙", 30, Color::White(), {300, 60});
    auto& texts = d.engine().Service<TextSystem>();
    d.Capture();
    const auto first = texts.rasterizations();
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 5; ++i) {
        d.Step();
        d.Capture();
    }
    EXPECT_EQ(texts.rasterizations(), first);

    label.text = "金币 1,300 🪙";
    d.Capture();
    EXPECT_EQ(texts.rasterizations(), first + 1);
}

TEST(TextSystemTest, AMissingFontIsNamedWhenTheFirstTextIsMade) {
    TextSystem texts;
    texts.SetFonts({.text = "/nonexistent/font.ttf"});
    try {
        texts.Render({.text = "你好"});
        FAIL() << "expected FontError";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace engine
