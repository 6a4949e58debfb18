// Colours from HTML colour strings, localization pass-through and joining.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/util/StringEx.h"

using engine::Color;
using ZRKit::StringEx;

// Text is turned into colours and lists into text, with table cases for the accepted and rejected
// forms. ToColor answers white for text it cannot read, so it cannot tell bad input from real
// white; TryParseColor returns an empty optional for that. Join accepts strings, numbers,
// optionals and pointers, and writes an element without a value as empty text.
TEST(StringEx, ToColorReadsHtmlColoursAndFallsBackToWhite) {
    struct Case {
        const char* text;
        Color expected;
    };
    const float h = 128 / 255.0f;
    for (const Case& c : {
             // Short forms double each digit, so the 8 in "#0F08" becomes 0x88 = 136, and alpha
             // comes last. Names ignore case, but a leading space, a missing # or a count of 1, 5
             // or 7 digits makes the text invalid.
             Case{"#FF0000", {1, 0, 0, 1}},
             Case{"#00ff80", {0, 1, h, 1}},
             Case{"#F00", {1, 0, 0, 1}},
             Case{"#0F08", {0, 1, 0, 136 / 255.0f}},
             Case{"#00000080", {0, 0, 0, h}},
             Case{"red", {1, 0, 0, 1}},
             Case{"Green", {0, h, 0, 1}},
             Case{"GREY", {h, h, h, 1}},
             Case{"gray", {h, h, h, 1}},
             Case{"clear", {0, 0, 0, 0}},
             // Not colours: white.
             Case{"", {1, 1, 1, 1}},
             Case{"not a colour", {1, 1, 1, 1}},
             Case{"FF0000", {1, 1, 1, 1}},
             Case{"#", {1, 1, 1, 1}},
             Case{"#12345", {1, 1, 1, 1}},
             Case{"#GG0000", {1, 1, 1, 1}},
             Case{"#FF00001", {1, 1, 1, 1}},
             Case{" red", {1, 1, 1, 1}},
         }) {
        SCOPED_TRACE(c.text);
        Color got = StringEx::ToColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
    }
    EXPECT_FALSE(StringEx::TryParseColor("#GG0000").has_value());
}

TEST(StringEx, ToLocalizationPassesTheKeyThrough) {
    EXPECT_EQ(StringEx::ToLocalization("Item_Name_1"), "Item_Name_1");
    EXPECT_EQ(StringEx::ToLocalization(""), "");
}

TEST(StringEx, JoinPutsTheSeparatorBetweenElementsAndMissingOnesReadEmpty) {
    EXPECT_EQ(StringEx::Join(", ", std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(StringEx::Join(", ", std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(StringEx::Join(", ", std::vector<std::string>{}), "");
    // The null element keeps its place, so two separators stand side by side.
    EXPECT_EQ(StringEx::Join("|", std::vector<const char*>{"x", nullptr, "z"}), "x||z");
    EXPECT_EQ(StringEx::Join(",", std::vector<int>{1, -2, 30}), "1,-2,30");
    // Floats print without trailing zeros, so 2.0 reads "2".
    EXPECT_EQ(StringEx::Join(",", std::vector<float>{1.5f, 2}), "1.5,2");
    EXPECT_EQ(StringEx::Join(";", std::vector<std::optional<int>>{7, std::nullopt, 9}), "7;;9");
    int five = 5;
    // Pointers are followed to their values, and a null at the end still leaves its separator.
    EXPECT_EQ(StringEx::Join("+", std::vector<int*>{&five, nullptr}), "5+");
}
