// Where the two fonts come from: WenQuanYi Micro Hei for all text (Chinese and Latin) and
// Noto Color Emoji for emoji. Each is taken from an explicit path, else from an environment
// variable, else from the standard Debian locations; a font that cannot be found or opened
// is a FontError that names what was tried and how to fix it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FontPaths {
    std::filesystem::path text;   // empty: $MERGE_ROOMS_TEXT_FONT, then the Debian path
    std::filesystem::path emoji;  // empty: $MERGE_ROOMS_EMOJI_FONT, then the Debian path

    // Fills the empty paths from the environment and the standard locations. Throws
    // FontError when a font file is not found.
    FontPaths Resolved() const;
};

}  // namespace engine
