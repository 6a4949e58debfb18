/*
 * Turns dotted text into a three-part version and back. Parse() relies on TryParse() and adds only
 * the exception, so both accept the same texts. ToString() puts a "v" in front, which neither of
 * them reads.
 */
#include "kit/util/ZRVersion.h"

#include <charconv>
#include <stdexcept>

namespace ZRKit {

namespace {

// One dot-separated part: digits only, fitting an int.
std::optional<int> ReadPart(std::string_view part) {
    if (part.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first non-digit, so the end check rejects "3a". It does read a minus
    // sign, hence the separate test, which also refuses "-0".
    if (ec != std::errc() || end != part.data() + part.size() || part.front() == '-')
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<ZRVersion> ZRVersion::TryParse(std::string_view text) {
    int numbers[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start > text.size()) return std::nullopt;
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        auto value = ReadPart(part);
        if (!value) return std::nullopt;
        numbers[i] = *value;
        // After the last part, start moves past the end: "1.2" leaves start at 4, above its size
        // of 3, and the next round answers nothing.
        start = dot == std::string_view::npos ? text.size() + 1 : dot + 1;
    }
    return ZRVersion{numbers[0], numbers[1], numbers[2]};
}

ZRVersion ZRVersion::Parse(std::string_view text) {
    if (auto v = TryParse(text)) return *v;
    std::string message = "not a version: \"";
    message.append(text);
    message.append("\" (expected three dot-separated integers, e.g. 1.2.3)");
    throw std::invalid_argument(message);
}

std::string ZRVersion::ToString() const {
    std::string text = "v";
    text.append(std::to_string(major)).append(".").append(std::to_string(sub));
    text.append(".").append(std::to_string(patch));
    return text;
}

}  // namespace ZRKit
