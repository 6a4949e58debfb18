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

}  // namespace
}  // namespace engine::text
