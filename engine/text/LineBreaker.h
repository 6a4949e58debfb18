// Splits a text into lines for a given width: it takes the last break position that fits
// (BreakPositions.h: at spaces, after hyphens, between CJK characters and around emoji, never
// before closing or after opening punctuation), and breaks inside a word only when the word
// alone is wider than the line. A paragraph of CJK text does not end on a line of one character
// (with its punctuation, "它！"): the character before it goes down too. Widths come from a
// measure callback, so the rules are tested without fonts.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::text {

// A byte range drawn with one font: the text font, or the emoji font.
struct Run {
    std::size_t begin = 0, end = 0;
    bool emoji = false;
};

// A line as a byte range of the text (without the spaces it ended on) and its width.
struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;
    bool splitsWord = false;  // it ends inside a word too wide for a line alone
};

// Width of `run` in pixels; `emoji` tells which font draws it.
using MeasureFn = std::function<float(std::string_view run, bool emoji)>;

// Appends the font runs of text[begin, end) to `out`.
void SplitRuns(std::string_view text, std::size_t begin, std::size_t end, std::vector<Run>& out);

// The lines of `text` at `wrapWidth` pixels (0 or less: break only at newlines). An empty
// text has no lines.
std::vector<Line> BreakLines(std::string_view text, float wrapWidth, const MeasureFn& measure);

}  // namespace engine::text
