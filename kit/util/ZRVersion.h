// An application version of three numbers, "major.sub.patch", compared numerically part by part
// (so 0.0.10 is newer than 0.0.2).
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ZRKit {

struct ZRVersion {
    int major = 0;
    int sub = 0;
    int patch = 0;

    // Reads `text` split at "."; the first three parts must be decimal integers (further parts
    // are ignored). Nothing when they are missing or not numbers.
    static std::optional<ZRVersion> TryParse(std::string_view text);
    // As TryParse; throws std::invalid_argument naming the text when it is no version.
    static ZRVersion Parse(std::string_view text);

    // Orders by major, then sub, then patch.
    auto operator<=>(const ZRVersion&) const = default;

    // "v1.2.3".
    std::string ToString() const;
};

}  // namespace ZRKit
