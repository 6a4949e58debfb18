/*
 * Decodes and encodes UTF-8 one code point at a time and sorts code points into the classes that
 * text layout asks about. Next is the base of the reading side: ValidUtf8 copies or replaces bytes
 * by what it returns, and EmojiClusterEnd walks a cluster with it, looking ahead through Peek.
 * Positions are byte offsets, not character counts, and nothing is kept between calls. The class
 * tests are plain range checks on a decoded code point.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::text {

// `at` must be below s.size(), since the lead byte is read unchecked. Every failure advances by
// one byte only, so a valid character after a broken lead byte is still decoded.
char32_t Next(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(at);
    if (b0 < 0x80) {
        ++at;
        return b0;
    }
    // Number of continuation bytes. C0 and C1 could only start overlong forms and F5 upwards would
    // pass U+10FFFF, so they get -1, as does a stray continuation byte.
    int extra = b0 >= 0xF0 && b0 < 0xF5   ? 3
                : b0 >= 0xE0 && b0 < 0xF0 ? 2
                : b0 >= 0xC2 && b0 < 0xE0 ? 1
                                          : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(at + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::string ValidUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        std::size_t start = at;
        char32_t cp = Next(s, at);
        // A genuine U+FFFD in the input takes three bytes, so a length of one marks a malformed
        // byte. Each of those grows to three bytes, so the result can outgrow the reserved size.
        if (cp == 0xFFFD && at - start == 1)
            Append(out, cp);
        else
            out.append(s.substr(start, at - start));
    }
    return out;
}

// Does not check `cp`: surrogates and values above U+10FFFF are the caller's to keep out.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

using Range = std::pair<char32_t, char32_t>;

// Both ends of a range are inclusive. The scan is linear because the tables need not be sorted:
// U+2049 stands last in kBmpEmoji.
template <std::size_t N>
bool InRanges(const std::array<Range, N>& ranges, char32_t cp) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [cp](const Range& r) { return cp >= r.first && cp <= r.second; });
}

// Basic-plane characters whose default look is an emoji.
constexpr std::array<Range, 38> kBmpEmoji{{
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D},
    {0x3297, 0x3297}, {0x3299, 0x3299}, {0x2049, 0x2049},
}};

// Characters that become emoji when followed by U+FE0F.
constexpr std::array<Range, 10> kEmojiCapable{{
    {0x00A9, 0x00A9},
    {0x00AE, 0x00AE},
    {0x203C, 0x203C},
    {0x2122, 0x2122},
    {0x2139, 0x2139},
    {0x2194, 0x21AA},
    {0x2300, 0x23FF},
    {0x25AA, 0x25FE},
    {0x2600, 0x27BF},
    {0x2934, 0x2B55},
}};

bool IsRegional(char32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}
bool IsModifier(char32_t cp) {
    return cp >= 0x1F3FB && cp <= 0x1F3FF;
}
bool IsTag(char32_t cp) {
    return cp >= 0xE0020 && cp <= 0xE007F;
}
bool IsKeycapBase(char32_t cp) {
    return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*';
}

// Takes `at` by value, so the caller's position stays put. The 0 returned at the end matches none
// of the code points tested for.
char32_t Peek(std::string_view s, std::size_t at) {
    if (at >= s.size()) return 0;
    return Next(s, at);
}

}  // namespace

bool IsEmojiPresentation(char32_t cp) {
    // The excluded stretch stops just before the regional indicators, which must count as emoji
    // for flags to be found.
    return (cp >= 0x1F000 && cp <= 0x1FAFF && !(cp >= 0x1F100 && cp <= 0x1F1E5)) ||
           InRanges(kBmpEmoji, cp);
}

bool IsEmojiCapable(char32_t cp) {
    return IsEmojiPresentation(cp) || InRanges(kEmojiCapable, cp);
}

std::size_t EmojiClusterEnd(std::string_view s, std::size_t at) {
    if (at >= s.size()) return at;
    std::size_t i = at;
    char32_t base = Next(s, i);
    char32_t next = Peek(s, i);
    // A digit, '#' or '*' counts only when U+20E3 follows, directly or after U+FE0F; otherwise
    // ordinary numbers would be drawn as emoji.
    bool emoji = IsEmojiPresentation(base) || (IsEmojiCapable(base) && next == 0xFE0F) ||
                 (IsKeycapBase(base) && (next == 0x20E3 || (next == 0xFE0F && [&] {
                                             std::size_t j = i;
                                             Next(s, j);
                                             return Peek(s, j) == 0x20E3;
                                         }())));
    if (!emoji) return at;
    if (IsRegional(base)) {
        // Takes at most two indicators, so four in a row become two flags over two calls. An
        // unpaired one is a cluster by itself.
        if (IsRegional(next)) Next(s, i);
        return i;
    }
    while (i < s.size()) {
        std::size_t j = i;
        char32_t c = Next(s, j);
        if (c == 0xFE0F || c == 0x20E3 || IsModifier(c) || IsTag(c)) {
            i = j;
        } else if (c == 0x200D && j < s.size()) {
            // `i` moves only once the joiner and its partner are both read, so a joiner ending the
            // string stays outside. U+1F468 U+200D U+1F469 ends 4 + 3 + 4 = 11 bytes on.
            Next(s, j);  // the joined part
            i = j;
        } else {
            break;
        }
    }
    return i;
}

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsIdeograph(char32_t cp) {
    // Starts after the CJK punctuation and stops before U+30FB, the katakana middle dot.
    return (cp >= 0x3041 && cp <= 0x30FA) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsSpace(char32_t cp) {
    // U+3000 also satisfies IsCjk, so the order of the two tests matters to a caller using both.
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

}  // namespace engine::text
