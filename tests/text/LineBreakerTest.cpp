// Line breaking by its rules, with a made-up measure: every character is 10 pixels wide, and a
// space between two letters 3 more (as a real font's spacing in context differs from a lone
// space), so a line is only as wide as it is measured whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"

namespace engine::text {
namespace {

float Measure(std::string_view run, bool) {
    float w = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        w += 10;
        if (run[i] == ' ' && i > 0 && i + 1 < run.size() && run[i - 1] != ' ' && run[i + 1] != ' ')
            w += 3;
    }
    return w;
}

std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const Line& l : BreakLines(text, width, Measure))
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(LineBreaker, LatinTextBreaksAtSpacesAndHyphensAndFitsAsMeasuredWhole) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Summed from its pieces "Tap to take" is 110 wide; whole it is 116.
        {"Tap to take", 110, {"Tap to", "take"}},
        {"Tap to take", 116, {"Tap to take"}},
        {"A four-leaf clover", 100, {"A four-", "leaf", "clover"}},
        {"well-known", 60, {"well-", "known"}},
        // A word alone wider than the line is the one thing split inside.
        {"Unbreakable", 50, {"Unbre", "akabl", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(Lines(c.text, c.width), c.lines);
        for (const Line& l : BreakLines(c.text, c.width, Measure)) {
            std::string_view line(std::string_view(c.text).substr(l.begin, l.end - l.begin));
            EXPECT_FLOAT_EQ(l.width, Measure(line, false));
        }
    }
}

// Chinese lines: closing punctuation never starts a line, opening punctuation never ends one,
// and a paragraph does not end on a line of one character with its punctuation. A CJK
// character is 30 pixels wide here (three bytes).
TEST(LineBreaker, ChineseLinesKeepPunctuationWithTheirCharactersAndNoCharacterAlone) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Four characters a line: "它！" alone would end the paragraph; "顾" goes down with it.
        {"好好照顾它！", 120, {"好好照", "顾它！"}},
        {"快来试试吧。", 120, {"快来试", "试吧。"}},
        // The comma goes with its character ("，世界" would start a line).
        {"你好，世界", 90, {"你好，", "世界"}},
        {"你好，世界", 60, {"你", "好，", "世界"}},
        // An opening quote goes to the next line with the character it opens.
        {"他说「好」", 90, {"他说", "「好」"}},
        // In a later paragraph too; a line of two characters is left as it is.
        {"一二三四\n五六七八九", 120, {"一二三四", "五六七", "八九"}},
        {"五六七八九十", 120, {"五六七八", "九十"}},
        // Text that fits, and a lone last character on a line of its own after Latin text.
        {"好的！", 120, {"好的！"}},
        {"Tap 它", 40, {"Tap", "它"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(Lines(c.text, c.width), c.lines);
    }
}

TEST(LineBreaker, ALineSplitInsideAWordSaysSo) {
    auto lines = BreakLines("Unbreakable word", 50, Measure);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].splitsWord);
    EXPECT_TRUE(lines[1].splitsWord);
    EXPECT_FALSE(lines[2].splitsWord);  // "e", then the next word
    for (const Line& l : BreakLines("Tap to take", 60, Measure))
        EXPECT_FALSE(l.splitsWord);
}

}  // namespace
}  // namespace engine::text
