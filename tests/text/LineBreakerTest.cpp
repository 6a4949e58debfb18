// Line breaking by its rules, with a made-up measure: every character is 10 pixels wide, and a
// space between two letters 3 more (as a real font's spacing in context differs from a lone
// space), so a line is only as wide as it is measured whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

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
        // A paragraph's indentation stays, and the word after it is not split for it.
        {" (locked)", 85, {" (locked)"}},
        {"Tap\n  (here) now", 80, {"Tap", "  (here)", "now"}},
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

// Each closing mark between Chinese characters and between Latin words, broken at every width:
// no wrapped line starts with it, and no line ends on an opening mark (unless a word too wide
// for a line was split there).
TEST(LineBreaker, NoLineStartsWithAClosingMarkOrEndsOnAnOpeningOne) {
    const std::u32string closing =
        U"，。、；：？！）】」』》〉〕…—～·％,.;:?!)]}%’”ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    const std::u32string opening = U"（【「『《〈〔“‘([{";
    const std::pair<std::string, std::string> contexts[] = {{"好好", "好好好"}, {"ab cd", "ef gh"}};
    auto utf8 = [](char32_t cp) {
        std::string s;
        Append(s, cp);
        return s;
    };
    auto check = [&](const std::string& mark, bool isOpening) {
        for (const auto& [before, after] : contexts) {
            const std::string text = before + mark + after;
            for (float width = 10; width <= 200; width += 10) {
                SCOPED_TRACE(text + " in " + std::to_string(width));
                auto lines = BreakLines(text, width, Measure);
                for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                    if (lines[i].splitsWord) continue;
                    std::string_view end(text.data(), lines[i].end);
                    std::string_view next(text.data() + lines[i + 1].begin);
                    if (isOpening)
                        EXPECT_FALSE(end.ends_with(mark));
                    else
                        EXPECT_FALSE(next.starts_with(mark));
                }
            }
        }
    };
    for (char32_t cp : closing)
        check(utf8(cp), false);
    for (char32_t cp : opening)
        check(utf8(cp), true);
}

// An emoji is drawn whole (with its joined parts, skin tone or second flag letter) and breaks
// like a character: before and after it, but not before its closing mark. Here it is as wide as
// its bytes (10 each), "🐱" 40.
TEST(LineBreaker, EmojiStayWholeAndBreakLikeCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Tap 🐱 to pet", 80, {"Tap 🐱", "to pet"}},
        {"你好🐱！", 70, {"你好", "🐱！"}},
        // A family of three joined by zero-width joiners (180 wide) is one piece.
        {"a👩‍👩‍👧b", 200, {"a👩‍👩‍👧b"}},
        {"a👩‍👩‍👧b", 190, {"a👩‍👩‍👧", "b"}},
        {"a👩‍👩‍👧b", 180, {"a", "👩‍👩‍👧", "b"}},
        {"👍🏽👍🏽", 100, {"👍🏽", "👍🏽"}},
        // Flags: the line-breaking library stops the program on their letters when it is given
        // them.
        {"🇨🇳🇯🇵", 100, {"🇨🇳", "🇯🇵"}},
        {"好🇨🇳", 50, {"好", "🇨🇳"}},
        // An emoji newer than the library's tables still breaks from the letters round it.
        {"abc🥰def", 70, {"abc🥰", "def"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(Lines(c.text, c.width), c.lines);
    }
}

TEST(LineBreaker, MixedChineseAndEnglishBreakBetweenScriptsNotInsideWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"点击Start开始", 120, {"点击Start", "开始"}},
        {"点击Start开始", 70, {"点击", "Start", "开始"}},
        {"送你 3 个金币！", 120, {"送你 3", "个金币！"}},
        // A no-break space holds a number to its unit ("10 kg" is one word).
        {"Wait 10\u00a0kg", 80, {"Wait", "10\u00a0kg"}},
        // Bytes that are no UTF-8 break as one replacement character each.
        {"ab\xff\xfe好好", 60, {"ab\xff\xfe", "好好"}},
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
