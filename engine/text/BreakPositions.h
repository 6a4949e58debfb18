// Where a line may break in a text: the Unicode line-breaking rules, by libunibreak, with the
// game's own rules on top where the library does not cover what it draws:
// - An emoji cluster is one unbreakable piece that breaks like an ideograph (the library knows
//   the rules of Unicode 6.2, from before emoji sequences, skin tones and flags).
// - No line starts with "—", "～", "·", "%", "％", "ー" or a small kana, which the library lets
//   begin a line (Chinese and Japanese typesetting do not).
// Chinese texts (any CJK character in them) are broken by the library's Chinese rules (curly
// quotes open and close), others by its English ones ("don’t" stays whole).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

// The byte offsets inside `text` (never 0 or its size) where a line may begin, in order;
// each offset after a '\n' is one. Any bytes are safe: malformed ones break as U+FFFD.
std::vector<std::size_t> BreakPositions(std::string_view text);

// The characters that never begin a line although the Unicode rules would let them.
bool IsNoLineStart(char32_t cp);

}  // namespace engine::text
