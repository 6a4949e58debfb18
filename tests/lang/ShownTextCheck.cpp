#include "lang/ShownTextCheck.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace langtest {
namespace {

using engine::text::IsCjk;
using engine::text::Next;

// The check's own statement of the rules a wrapped line keeps: closing punctuation never begins
// a line, opening punctuation never ends one.
bool IsNoBreakBefore(char32_t cp) {
    static constexpr std::u32string_view kSet =
        U"，。、；：？！）】」』》〉〕…—～·,.;:?!)]}%’”ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kSet.find(cp) != std::u32string_view::npos;
}

bool IsNoBreakAfter(char32_t cp) {
    static constexpr std::u32string_view kSet = U"（【「『《〈〔“‘([{";
    return kSet.find(cp) != std::u32string_view::npos;
}

// The language buttons name their language in it.
const std::set<std::string, std::less<>> LanguageNames{"中文", "English"};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* p = object.parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

bool HasCjk(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (IsCjk(Next(s, i))) return true;
    return false;
}

bool LooksLikeKey(const std::string& s) {
    static const std::regex key(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+)");
    return std::regex_match(s, key);
}

// Texts of the English table that Chinese says otherwise: shown in Chinese, a leftover.
const std::set<std::string, std::less<>>& EnglishOnlyTexts() {
    static std::set<std::string, std::less<>> texts;
    static const engine::Localization* filledFor = nullptr;
    auto& terms = engine::Localization::Get();
    if (filledFor == &terms) return texts;
    texts.clear();
    for (const auto& [key, term] : terms.table(engine::Language::English).terms()) {
        const std::string* zh = terms.Find(key, engine::Language::Chinese);
        if ((!zh || *zh != term.text) && !LanguageNames.contains(term.text))
            texts.insert(term.text);
    }
    filledFor = &terms;
    return texts;
}

std::string_view Slice(const std::string& s, const engine::text::Line& line) {
    return std::string_view(s).substr(line.begin, line.end - line.begin);
}

char32_t First(std::string_view s) {
    std::size_t i = 0;
    return s.empty() ? 0 : Next(s, i);
}

char32_t Last(std::string_view s) {
    char32_t last = 0;
    for (std::size_t i = 0; i < s.size();)
        last = Next(s, i);
    return last;
}

// A line of one CJK character and its closing punctuation.
bool LoneCjk(std::string_view s) {
    int characters = 0;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = Next(s, i);
        if (IsNoBreakBefore(cp)) continue;
        if (!IsCjk(cp)) return false;
        ++characters;
    }
    return characters == 1;
}

void CheckLines(engine::Text& text, const engine::TextImage& image,
                std::vector<std::string>& problems, const std::string& where) {
    const std::string& s = text.text;
    const auto& lines = image.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = Slice(s, lines[i]);
        if (lines[i].splitsWord) problems.push_back(where + " splits a word");
        bool wrapped = i > 0 && lines[i - 1].end <= lines[i].begin &&
                       s.find('\n', lines[i - 1].end) >= lines[i].begin;
        if (wrapped && IsNoBreakBefore(First(line)))
            problems.push_back(where + " starts a line with \"" + std::string(line) + "\"");
        bool wrapsAfter = i + 1 < lines.size() && s.find('\n', lines[i].end) >= lines[i + 1].begin;
        if (wrapsAfter && IsNoBreakAfter(Last(line)))
            problems.push_back(where + " ends a line on an opening mark: \"" + std::string(line) +
                               "\"");
        if (wrapped && !wrapsAfter && LoneCjk(line))
            problems.push_back(where + " leaves \"" + std::string(line) + "\" alone on a line");
    }
}

// Where the text's letters are drawn on the canvas: its image placed in its rect by its
// alignment, as the text draws it.
engine::RectF InkRect(const engine::Text& text, const engine::TextImage& image,
                      const engine::RectF& rect) {
    engine::Vec2 box = text.gameObject().RectSize();
    float sx = box.x > 0 ? rect.w / box.x : 1, sy = box.y > 0 ? rect.h / box.y : 1;
    float w = static_cast<float>(image.bitmap.width()) * sx,
          h = static_cast<float>(image.bitmap.height()) * sy;
    int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.w - w) * 0.5f : rect.right() - w;
    float y = row == 0 ? rect.y : row == 1 ? rect.y + (rect.h - h) * 0.5f : rect.bottom() - h;
    return {x, y, w, h};
}

// The letters stay across on the element they are drawn on (the nearest one up with an image:
// a button's face, a card, a ribbon); a line is taller than its letters, so only the width
// counts. In a popup they stay inside its window.
void CheckPlace(engine::Text& text, const engine::RectF& ink, std::vector<std::string>& problems,
                const std::string& where) {
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    constexpr float Slack = 2;  // canvas points of antialiasing and outline
    for (engine::GameObject* up = text.gameObject().parent(); up; up = up->parent()) {
        auto* image = up->GetComponent<engine::Image>();
        if (!image || !image->isActiveAndEnabled()) continue;
        engine::RectF on = ui.CanvasRectOf(*up);
        if (ink.x < on.x - Slack || ink.right() > on.right() + Slack)
            problems.push_back(where + " runs out of " + up->name);
        break;
    }
    // An ad button's caption keeps clear of its 📺.
    if (engine::GameObject* parent = text.gameObject().parent())
        if (engine::GameObject* icon = parent->Find("AdIcon"); icon && icon->activeSelf()) {
            engine::RectF overlap = engine::RectF::Intersect(ink, ui.CanvasRectOf(*icon));
            if (overlap.w > Slack && overlap.h > Slack)
                problems.push_back(where + " runs into its ad icon");
        }
    // In a popup, across inside its window with the button or card it is on (but the close
    // button, which sits on its corner).
    float left = ink.x, right = ink.right();
    bool onFace = false;
    for (engine::GameObject* up = text.gameObject().parent(); up; up = up->parent()) {
        if (up->name.find("Close") != std::string::npos) return;
        engine::GameObject* window = up->Find("Window");
        if (window && window->GetComponent<engine::Image>()) {
            engine::RectF on = ui.CanvasRectOf(*window);
            if (left < on.x - Slack || right > on.right() + Slack)
                problems.push_back(where + " sticks out of its window");
            return;
        }
        auto* image = up->GetComponent<engine::Image>();
        if (!onFace && image && image->isActiveAndEnabled()) {
            engine::RectF face = ui.CanvasRectOf(*up);
            left = std::min(left, face.x);
            right = std::max(right, face.right());
            onFace = true;
        }
    }
}

void CheckText(engine::Text* text, engine::Language language, const engine::RectF* rect,
               std::vector<std::string>& problems) {
    {
        const std::string& s = text->text;
        const std::string where = PathOf(text->gameObject()) + " \"" + s + "\"";
        if (language == engine::Language::English && HasCjk(s) && !LanguageNames.contains(s))
            problems.push_back(where + " is Chinese in English");
        if (language == engine::Language::Chinese && EnglishOnlyTexts().contains(s))
            problems.push_back(where + " is English in Chinese");
        if (LooksLikeKey(s)) problems.push_back(where + " is a term key");
        if (s.find('{') != std::string::npos) problems.push_back(where + " has a placeholder");
        const engine::TextImage& image = text->Rendered(1);
        engine::Vec2 box = text->gameObject().RectSize();
        const float w = static_cast<float>(image.bitmap.width()),
                    h = static_cast<float>(image.bitmap.height());
        // A line is taller than its glyphs: one line is past its box when its letters are.
        const bool tall =
            image.lineCount > 1 ? h > box.y + 0.5f : text->renderedPixelSize() > box.y + 0.5f;
        if (w > box.x + 0.5f || tall)
            problems.push_back(where + " is past its box: " + std::to_string(int(w)) + "x" +
                               std::to_string(int(h)) + " in " + std::to_string(int(box.x)) + "x" +
                               std::to_string(int(box.y)));
        CheckLines(*text, image, problems, where);
        if (rect) CheckPlace(*text, InkRect(*text, image, *rect), problems, where);
    }
}

}  // namespace

std::vector<std::string> ShownTextProblems(engine::Language language) {
    std::vector<std::string> problems;
    auto& ui = engine::Engine::Current().Service<engine::UiSystem>();
    for (const auto& shown : ui.ShownTexts())
        if (engine::Text* text = shown.text.Get()) CheckText(text, language, &shown.rect, problems);
    return problems;
}

std::vector<std::string> TextProblems(engine::Text& text, engine::Language language) {
    std::vector<std::string> problems;
    CheckText(&text, language, nullptr, problems);
    return problems;
}

}  // namespace langtest
