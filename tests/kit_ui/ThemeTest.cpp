// The theme: the shipped file reads, its colours are legible, and every mistake in the file is
// named with its entry.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Assets.h"
#include "engine/testing/Driver.h"
#include "kit/ui/Theme.h"

using namespace engine;
using ZRKit::UI::Theme;
using ZRKit::UI::ThemePalette;

namespace {

// Measures the shipped theme's colours for legibility, then feeds the reader damaged copies of the
// theme to see which entry it blames. Luminance undoes the sRGB curve per channel and weights the
// results, giving 0 for black and 1 for white and ignoring alpha; Contrast builds on it. ReadError
// turns a rejected document into its message, which the table of mistakes is compared with.
double Luminance(Color c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// Puts the lighter colour on top, so the argument order does not matter. Equal colours give 1, and
// black on white gives 1.05 / 0.05 = 21.
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Loads the document afresh for each edit, so mistakes do not add up between cases. An accepted
// document yields an empty string, which contains none of the expected messages and so fails the
// case. Exceptions other than ContentError pass through to the test.
std::string ReadError(const std::function<void(Json&)>& edit) {
    Json doc = Assets::LoadJson("theme");
    edit(doc);
    try {
        Theme::Read(JsonIn(doc, "assets/theme.json"));
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Theme, TheShippedThemeReadsAndItsTextIsLegible) {
    testkit::Driver driver;
    const Theme& theme = Theme::Get();
    const ThemePalette& p = theme.palette;
    // The demanded ratio falls from 7 to 3 as the text gets larger or less central to reading.
    EXPECT_GE(Contrast(p.textDark, p.panel), 7.0);  // body text on cards
    EXPECT_GE(Contrast(p.textDark, p.background), 4.5);
    EXPECT_GE(Contrast(p.textLight, p.accent), 3.0);  // large button text
    EXPECT_LT(p.shadow.a, 0.5f);                      // soft, not black
    EXPECT_GT(theme.font.title, theme.font.body);
    EXPECT_GT(theme.font.body, theme.font.caption);
    EXPECT_LT(theme.popup.large.x, 720);  // fits the canvas
    EXPECT_EQ(theme.FindColor("accent"), p.accent);
    EXPECT_FALSE(theme.FindColor("chartreuse"));
}

TEST(Theme, ColoursAreHexWithOptionalAlpha) {
    EXPECT_EQ(Theme::ParseColor("#FF0000"), (Color{1, 0, 0, 1}));
    // Lower-case digits are accepted, and alpha 80 in hex is 128, so 128 / 255 or about 0.5.
    EXPECT_EQ(Theme::ParseColor("#00ff0080")->a, 128.0f / 255.0f);
    // In turn: no hash, four digits, letters outside hex, seven digits, and nothing at all.
    for (const char* bad : {"FF0000", "#FF00", "#GG0000", "#FF0000F", ""})
        EXPECT_FALSE(Theme::ParseColor(bad)) << bad;
}

TEST(Theme, MistakesAreNamedWithTheirEntry) {
    struct Case {
        std::function<void(Json&)> edit;
        const char* message;
    };
    for (const Case& c : {
             Case{[](Json& d) { d.erase("font"); },
                  "assets/theme.json: /: missing member \"font\""},
             Case{[](Json& d) { d["palette"]["acent"] = "#FFFFFF"; },
                  "assets/theme.json: /palette/acent: expected one of the known entries "
                  "(background"},
             Case{[](Json& d) { d["palette"].erase("gold"); },
                  "assets/theme.json: /palette: missing member \"gold\""},
             Case{[](Json& d) { d["palette"]["accent"] = "#12"; },
                  "assets/theme.json: /palette/accent: expected a colour \"#RRGGBB\" or "
                  "\"#RRGGBBAA\", found \"#12\""},
             Case{[](Json& d) { d["font"]["body"] = 28.5; },
                  "assets/theme.json: /font/body: expected"},
             Case{[](Json& d) { d["spacing"]["m"] = -4; },
                  "assets/theme.json: /spacing/m: expected a number from 0 to 400, found -4"},
             Case{[](Json& d) { d["popup"]["small"] = Json::array({520}); },
                  "assets/theme.json: /popup/small: expected [width, height]"},
             Case{[](Json& d) { d["sounds"] = 1; },
                  "assets/theme.json: /sounds: expected one of the known entries"},
         }) {
        std::string error = ReadError(c.edit);
        // Looks for a part of the message, since some cases give just its beginning.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
