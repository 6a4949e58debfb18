/*
 * Picks the text font file and the emoji font file, trying the configured path, then an
 * environment variable, then a list of standard locations. Resolved() runs the same search for
 * each and returns a new FontPaths, leaving the configured one as it was.
 */
#include "engine/text/Fonts.h"

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// A path given by setting or variable is final: if it is missing, the search throws instead of
// falling back to another font. The standard locations are tried when neither is given.
std::filesystem::path Find(const std::filesystem::path& given, const char* envName,
                           const std::vector<std::filesystem::path>& standard,
                           const std::string& fontName, const std::string& package) {
    std::string tried;
    auto check = [&](const std::filesystem::path& p, const std::string& from) {
        // With an error code, a path that cannot be examined counts as not found and ends up in
        // the FontError text, instead of throwing a filesystem_error.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return true;
        tried += "\n  " + p.string() + " (" + from + ")";
        return false;
    };
    if (!given.empty()) {
        if (check(given, "the font setting")) return given;
        throw FontError(fontName + " font not found at the configured path:" + tried);
    }
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv(envName); env && *env) {
        if (check(env, std::string("$") + envName)) return env;
        throw FontError(fontName + " font not found at $" + envName + ":" + tried);
    }
    for (auto& p : standard)
        if (check(p, "standard location")) return p;
    throw FontError(fontName + " font not found; looked at:" + tried + "\nInstall the package " +
                    package + " or set $" + envName + " to the font file.");
}

}  // namespace

FontPaths FontPaths::Resolved() const {
    FontPaths out;
    out.text = Find(text, "MERGE_ROOMS_TEXT_FONT",
                    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                     "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"},
                    "The text (WenQuanYi Micro Hei)", "fonts-wqy-microhei");
    out.emoji = Find(emoji, "MERGE_ROOMS_EMOJI_FONT",
                     {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                      "/usr/share/fonts/noto/NotoColorEmoji.ttf"},
                     "The emoji (Noto Color Emoji)", "fonts-noto-color-emoji");
    return out;
}

}  // namespace engine
