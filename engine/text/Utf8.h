// UTF-8 decoding and the character classes text layout needs beside the line-breaking rules
// (BreakPositions.h): emoji clusters (drawn from the emoji font, kept whole), CJK text and its
// characters, and the spaces a line drops at its ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// The code point at `at`, advancing `at` past it. Malformed bytes decode as U+FFFD, one byte
// at a time, so any input is safe.
char32_t Next(std::string_view s, std::size_t& at);

void Append(std::string& out, char32_t cp);

// `s` with every malformed byte replaced by U+FFFD: any bytes become text that can be printed,
// logged and put in JSON (a damaged file quoted in a message, say).
std::string ValidUtf8(std::string_view s);

// Characters that always show as emoji, or only with the emoji selector U+FE0F after them.
bool IsEmojiPresentation(char32_t cp);
bool IsEmojiCapable(char32_t cp);

// Where the emoji cluster starting at `at` ends (a base with its selectors, skin tones, keycap,
// tags and zero-width-joined parts; two regional indicators make a flag), or `at` when no
// emoji starts there.
std::size_t EmojiClusterEnd(std::string_view s, std::size_t at);

// CJK text: ideographs, kana, hangul, CJK punctuation and full-width forms.
bool IsCjk(char32_t cp);
// The characters of CJK text that are letters: ideographs, kana and hangul (not "，" or "「").
bool IsIdeograph(char32_t cp);
// Spaces a line may break after and does not keep at its ends (a no-break space is a letter).
bool IsSpace(char32_t cp);

}  // namespace engine::text
