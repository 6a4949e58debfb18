#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/text/BreakPositions.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

enum class Kind { Word, Space, Newline };

// The pieces a line is made of: the text between two break positions is a word, the spaces
// after it and the newline that ends its paragraph, if any; a paragraph's first piece may
// begin with spaces too (its indentation: the library breaks only after them).
struct Atom {
    std::size_t begin, end;
    Kind kind;
};

void AddPiece(std::string_view s, std::size_t begin, std::size_t end, std::vector<Atom>& atoms) {
    std::size_t newline = end;
    if (end > begin && s[end - 1] == '\n') newline = end - 1;
    std::size_t word = begin;  // where the spaces that begin the piece end
    for (std::size_t i = begin; i < newline && IsSpace(Next(s, i));)
        word = i;
    if (word > begin) atoms.push_back({begin, word, Kind::Space});
    std::size_t spaces = newline;  // where the spaces that end the word begin
    for (std::size_t i = word; i < newline;) {
        std::size_t at = i;
        if (!IsSpace(Next(s, i)))
            spaces = newline;
        else if (spaces == newline)
            spaces = at;
    }
    if (spaces > word) atoms.push_back({word, spaces, Kind::Word});
    if (newline > spaces) atoms.push_back({spaces, newline, Kind::Space});
    if (end > newline) atoms.push_back({newline, end, Kind::Newline});
}

std::vector<Atom> Atoms(std::string_view s, const std::vector<std::size_t>& breaks) {
    std::vector<Atom> atoms;
    std::size_t begin = 0;
    for (std::size_t at : breaks) {
        AddPiece(s, begin, at, atoms);
        begin = at;
    }
    AddPiece(s, begin, s.size(), atoms);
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

bool BreaksInside(const std::vector<std::size_t>& breaks, std::size_t begin, std::size_t end) {
    auto after = std::upper_bound(breaks.begin(), breaks.end(), begin);
    return after != breaks.end() && *after < end;
}

// Whether text[begin, end) is one unbreakable piece of one CJK character with its punctuation
// ("它！", "「好」"): no letter, digit or emoji besides.
bool IsLoneCjk(std::string_view s, const std::vector<std::size_t>& breaks, std::size_t begin,
               std::size_t end) {
    if (BreaksInside(breaks, begin, end)) return false;
    int characters = 0;
    for (std::size_t i = begin; i < end;) {
        if (EmojiClusterEnd(s, i) > i) return false;
        char32_t cp = Next(s, i);
        if (cp < 0x80 && std::isalnum(static_cast<int>(cp))) return false;
        if (IsIdeograph(cp)) ++characters;
    }
    return characters == 1;
}

// Where the line text[begin, end) may be broken before its last CJK character (with the
// punctuation it holds, an opening bracket before it too), or `end` when it does not end on one
// or the whole line would go.
std::size_t LastCjkStart(std::string_view s, const std::vector<std::size_t>& breaks,
                         std::size_t begin, std::size_t end) {
    auto at = std::lower_bound(breaks.begin(), breaks.end(), end);
    if (at == breaks.begin() || *std::prev(at) <= begin) return end;
    std::size_t cut = *std::prev(at);
    return IsLoneCjk(s, breaks, cut, end) ? cut : end;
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
    const std::vector<std::size_t> breaks = BreakPositions(text);
    const std::vector<Atom> atoms = Atoms(text, breaks);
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
        if (lines.size() <= paragraphFirst || !IsLoneCjk(text, breaks, last.begin, last.end))
            return;
        Line& prev = lines.back();
        if (prev.splitsWord || prev.end != last.begin) return;
        std::size_t cut = LastCjkStart(text, breaks, prev.begin, prev.end);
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
        const std::size_t ub = atom.begin, ue = atom.end;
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
