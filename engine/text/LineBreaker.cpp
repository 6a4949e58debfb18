#include "engine/text/LineBreaker.h"

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

enum class Kind { Word, Space, Newline };

// The smallest pieces a line can break between; `glued` ones may not be split from the
// piece before them.
struct Atom {
    std::size_t begin, end;
    Kind kind;
    bool glued = false;
};

std::vector<Atom> Atoms(std::string_view s) {
    std::vector<Atom> atoms;
    std::size_t i = 0;
    bool glueNext = false;
    while (i < s.size()) {
        std::size_t start = i;
        if (std::size_t e = EmojiClusterEnd(s, i); e > i) {
            atoms.push_back({start, e, Kind::Word, glueNext});
            glueNext = false;
            i = e;
            continue;
        }
        char32_t cp = Next(s, i);
        if (cp == '\n') {
            atoms.push_back({start, i, Kind::Newline});
            glueNext = false;
            continue;
        }
        if (IsSpace(cp)) {
            atoms.push_back({start, i, Kind::Space});
            glueNext = false;
            continue;
        }
        bool glued =
            glueNext || (IsNoBreakBefore(cp) && !atoms.empty() && atoms.back().kind == Kind::Word);
        glueNext = IsNoBreakAfter(cp);
        if (IsCjk(cp) || IsNoBreakBefore(cp) || IsNoBreakAfter(cp)) {
            atoms.push_back({start, i, Kind::Word, glued});
            continue;
        }
        // A run of other letters is one word.
        while (i < s.size()) {
            std::size_t j = i;
            if (EmojiClusterEnd(s, j) > j) break;
            char32_t c = Next(s, j);
            if (c == '\n' || IsSpace(c) || IsCjk(c) || IsNoBreakAfter(c)) break;
            if (IsNoBreakBefore(c) && c >= 0x80) break;  // full-width punctuation: own atom
            i = j;
            if (c == '-') break;  // a line may break after a hyphen
        }
        atoms.push_back({start, i, Kind::Word, glued});
    }
    return atoms;
}

float Width(std::string_view s, std::size_t begin, std::size_t end, const MeasureFn& measure,
            std::vector<Run>& scratch) {
    scratch.clear();
    SplitRuns(s, begin, end, scratch);
    float w = 0;
    for (const Run& r : scratch)
        w += measure(s.substr(r.begin, r.end - r.begin), r.emoji);
    return w;
}

// The one CJK character (with its closing punctuation) that text[begin, end) holds, or false.
bool IsLoneCjk(std::string_view s, std::size_t begin, std::size_t end) {
    int characters = 0;
    for (std::size_t i = begin; i < end;) {
        char32_t cp = Next(s, i);
        if (IsNoBreakBefore(cp)) continue;
        if (!IsCjk(cp) || ++characters > 1) return false;
    }
    return characters == 1;
}

// Where the line text[begin, end) may be broken before its last CJK character (an opening
// bracket just before it goes with it), or `end` when it does not end on one or the whole
// line would go.
std::size_t LastCjkStart(std::string_view s, std::size_t begin, std::size_t end) {
    std::vector<std::size_t> starts;  // where each character that may begin a line starts
    for (std::size_t i = begin; i < end;) {
        std::size_t at = i;
        if (!IsNoBreakBefore(Next(s, i))) starts.push_back(at);
    }
    if (starts.size() < 2) return end;
    std::size_t cut = starts.back(), i = cut;
    char32_t cp = Next(s, i);
    if (!IsCjk(cp) || IsNoBreakAfter(cp) || EmojiClusterEnd(s, cut) > cut) return end;
    std::size_t open = starts[starts.size() - 2], j = open;
    if (IsNoBreakAfter(Next(s, j)) && j == cut) cut = open;
    return cut == begin ? end : cut;
}

}  // namespace

void SplitRuns(std::string_view text, std::size_t begin, std::size_t end, std::vector<Run>& out) {
    std::size_t i = begin;
    while (i < end) {
        std::size_t e = EmojiClusterEnd(text, i);
        bool emoji = e > i;
        if (!emoji) Next(text, e = i);
        e = std::min(e, end);
        if (!out.empty() && out.back().emoji == emoji && out.back().end == i)
            out.back().end = e;
        else
            out.push_back({i, e, emoji});
        i = e;
    }
}

std::vector<Line> BreakLines(std::string_view text, float wrapWidth, const MeasureFn& measure) {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    const std::vector<Atom> atoms = Atoms(text);
    std::vector<Run> scratch;
    const bool wrap = wrapWidth > 0;
    const float limit = wrapWidth + 0.01f;
    auto width = [&](std::size_t b, std::size_t e) { return Width(text, b, e, measure, scratch); };

    Line cur{0, 0, 0};
    bool empty = true;               // no word on the current line yet
    bool paragraphStart = true;      // the current line starts a paragraph
    std::size_t paragraphFirst = 0;  // index in `lines` of the paragraph's first line

    // A paragraph that ends on a lone CJK character takes the one before it down too.
    auto keepLastLineCompany = [&](Line& last) {
        if (lines.size() <= paragraphFirst || !IsLoneCjk(text, last.begin, last.end)) return;
        Line& prev = lines.back();
        if (prev.splitsWord || prev.end != last.begin) return;
        std::size_t cut = LastCjkStart(text, prev.begin, prev.end);
        if (cut == prev.end) return;
        float joined = width(cut, last.end);
        if (wrap && joined > limit) return;
        prev.end = cut;
        prev.width = width(prev.begin, prev.end);
        last.begin = cut;
        last.width = joined;
    };

    auto newLine = [&](std::size_t begin, bool paragraph) {
        if (paragraph) keepLastLineCompany(cur);
        lines.push_back(cur);
        if (paragraph) paragraphFirst = lines.size();
        cur = {begin, begin, 0};
        empty = true;
        paragraphStart = paragraph;
    };

    for (std::size_t a = 0; a < atoms.size(); ++a) {
        const Atom& atom = atoms[a];
        if (atom.kind == Kind::Newline) {
            newLine(atom.end, true);
            continue;
        }
        if (atom.kind == Kind::Space) {
            if (empty && paragraphStart) {
                cur.end = atom.end;  // a paragraph's indentation is kept
                cur.width += width(atom.begin, atom.end);
            } else if (empty) {
                cur.begin = cur.end = atom.end;  // a wrapped line does not start with spaces
            }
            // Spaces after a word count once a word follows them on the line.
            continue;
        }
        // One unit: this word and the words glued after it.
        std::size_t last = a;
        while (last + 1 < atoms.size() && atoms[last + 1].glued)
            ++last;
        const std::size_t ub = atom.begin, ue = atoms[last].end;
        a = last;
        const float w = width(ub, ue);
        // The line is measured whole: a space's advance next to letters differs from a lone
        // space's, and a line summed from its pieces would be drawn wider than measured.
        float joined = cur.begin == ub ? w : width(cur.begin, ue);
        if (!empty && wrap && joined > limit) {
            newLine(ub, false);
            joined = w;
        }
        if (!wrap || !empty || w <= limit || joined <= limit) {
            cur.end = ue;
            cur.width = joined;
            empty = false;
            continue;
        }
        // Alone wider than a line: split between characters (an emoji stays whole).
        for (std::size_t i = ub; i < ue;) {
            std::size_t j = EmojiClusterEnd(text, i);
            if (j == i) Next(text, j);
            float lineWidth = width(cur.begin, j);
            if (!empty && lineWidth > limit) {
                cur.splitsWord = i > ub;
                newLine(i, false);
                lineWidth = width(i, j);
            }
            cur.end = j;
            cur.width = lineWidth;
            empty = false;
            i = j;
        }
    }
    keepLastLineCompany(cur);
    lines.push_back(cur);
    return lines;
}

}  // namespace engine::text
