// Every item's name and description, in both languages, as the status bar lays it out: it fits
// its box (nothing is clipped or runs into the buttons) and Latin words are never split.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "board/BoardGame.h"
#include "engine/i18n/Localization.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "global/Context.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Gameplay::GameContext;

namespace {

bool IsLatinLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The width SDL_ttf gives a line drawn whole at the game's font, the size and style of `t`:
// the text image must be at least that wide, or the end of the line is cut off.
struct TrueWidths {
    TrueWidths() { TTF_Init(); }
    ~TrueWidths() {
        for (auto& [key, font] : fonts)
            TTF_CloseFont(font);
        TTF_Quit();
    }
    int Of(const engine::Text& t, const std::string& line) {
        int size = t.renderedPixelSize();
        TTF_Font*& font = fonts[{size, t.bold}];
        if (!font) {
            font = TTF_OpenFont(engine::FontPaths{}.Resolved().text.c_str(), size);
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (t.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        int w = 0, h = 0;
        return font && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 0;
    }
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
};

// Problems of `t` showing `text`: cut off, larger than its box, or a line broken inside a
// Latin word.
std::string Problems(engine::Text& t, const std::string& text, TrueWidths& truth) {
    t.text = text;
    const engine::TextImage& image = t.Rendered(1);
    engine::Vec2 box = t.gameObject().RectSize();
    std::string found;
    for (const auto& line : image.lines) {
        std::string drawn = text.substr(line.begin, line.end - line.begin);
        if (truth.Of(t, drawn) > image.bitmap.width())
            found += " \"" + drawn + "\" is cut off (" + std::to_string(truth.Of(t, drawn)) +
                     " pixels in an image of " + std::to_string(image.bitmap.width()) + ");";
    }
    if (image.bitmap.width() > box.x + 0.5f || image.bitmap.height() > box.y + 0.5f)
        found += " needs " + std::to_string(image.bitmap.width()) + " x " +
                 std::to_string(image.bitmap.height()) + " in its box of " +
                 std::to_string(static_cast<int>(box.x)) + " x " +
                 std::to_string(static_cast<int>(box.y)) + ";";
    for (std::size_t k = 0; k + 1 < image.lines.size(); ++k) {
        std::size_t end = image.lines[k].end, next = image.lines[k + 1].begin;
        if (end > 0 && next < text.size() && end == next && IsLatinLetter(text[end - 1]) &&
            IsLatinLetter(text[next]))
            found += " a word split at \"" +
                     text.substr(image.lines[k].begin, end - image.lines[k].begin) + "|" +
                     text.substr(next) + "\";";
    }
    return found;
}

TEST(StatusBarText, EveryItemsNameAndDescriptionFitsInBothLanguagesWithoutSplitWords) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    auto& bar = *Game::Logics::Global::Context::Of<Game::Logics::Gameplay::GameItemStatusBar>();
    auto& terms = engine::Localization::Get();
    TrueWidths truth;
    int checked = 0;
    for (engine::Language language : {engine::Language::Chinese, engine::Language::English}) {
        terms.SetLanguage(language);
        for (const auto& chain : GameContext::Instance()->catalogue->chains())
            for (const auto& level : chain->dataList) {
                std::string name = terms.Text(level.name), desc = terms.Text(level.desc);
                SCOPED_TRACE(std::string(engine::LanguageCode(language)) + " " + level.desc);
                EXPECT_EQ(Problems(*bar._textName, name, truth), "") << name;
                EXPECT_EQ(Problems(*bar._textDesc, desc, truth), "") << desc;
                ++checked;
            }
    }
    terms.SetLanguage(engine::Language::Chinese);
    EXPECT_GT(checked, 150);  // every level of every chain, twice

    // Texts longer than the card has room for are drawn smaller, not cut.
    const std::string longName = "A remarkably long name for a very small item",
                      longDesc =
                          "A description that goes on and on about the item, far longer than "
                          "the two lines the card has room for, so that it must be drawn smaller "
                          "to be read whole.";
    EXPECT_EQ(Problems(*bar._textName, longName, truth), "");
    EXPECT_EQ(Problems(*bar._textDesc, longDesc, truth), "");
    EXPECT_LT(bar._textDesc->Rendered(1).lineCount, 4);
}

}  // namespace
