#include "engine/text/BreakPositions.h"

#include <linebreak.h>

#include <string>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// What the library is given for an emoji cluster: an ideograph, so the cluster stays whole and
// breaks as modern Unicode breaks pictographs (before and after, never before "！").
constexpr utf32_t kEmojiStandIn = U'一';

// The library's lookups are slow without its index; building it once is enough for every
// thread (it is read-only after).
void ReadyOnce() {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
}

bool IsRegionalIndicator(char32_t cp) {
    return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

}  // namespace

bool IsNoLineStart(char32_t cp) {
    static constexpr std::u32string_view kSet =
        U"—～·%％ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return kSet.find(cp) != std::u32string_view::npos;
}

std::vector<std::size_t> BreakPositions(std::string_view text) {
    ReadyOnce();
    std::vector<utf32_t> characters;
    std::vector<std::size_t> starts;  // the byte offset of each of them
    bool chinese = false;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        if (std::size_t end = EmojiClusterEnd(text, i); end > i) {
            characters.push_back(kEmojiStandIn);
            i = end;
            continue;
        }
        char32_t cp = Next(text, i);
        chinese = chinese || IsCjk(cp);
        // The library stops the program on a regional indicator (every one begins an emoji
        // cluster above; this keeps it so should that ever change).
        characters.push_back(IsRegionalIndicator(cp) ? kEmojiStandIn : cp);
    }
    std::vector<std::size_t> positions;
    if (characters.size() < 2) return positions;
    std::string breaks(characters.size(), '\0');
    set_linebreaks_utf32(characters.data(), characters.size(), chinese ? "zh" : "en",
                         breaks.data());
    for (std::size_t k = 0; k + 1 < characters.size(); ++k) {
        bool newline = characters[k] == '\n';
        bool allowed = breaks[k] == LINEBREAK_ALLOWBREAK || breaks[k] == LINEBREAK_MUSTBREAK;
        // Our rule holds the mark to what comes before it; after a space a line may begin.
        bool held = IsNoLineStart(characters[k + 1]) && !IsSpace(characters[k]);
        if (newline || (allowed && !held)) positions.push_back(starts[k + 1]);
    }
    return positions;
}

}  // namespace engine::text
