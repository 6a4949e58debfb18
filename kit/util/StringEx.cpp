/*
 * Turns colour text into engine colours and localization keys into player-facing text. A leading
 * '#' sends colour text to the hex parser, anything else to a table of names, and ToColor replaces
 * a failed parse with white. The text lookup lives in a service of one engine, which SetLocalizer
 * fills and ToLocalization reads from the current engine.
 */
#include "kit/util/StringEx.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/Engine.h"

namespace ZRKit {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text lookup of one engine (a service, so each run starts without one).
struct Localizer {
    explicit Localizer(engine::Engine&) {}
    std::function<std::string(std::string_view)> lookup;
};

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

// The HTML values of the colour names, as the platform's HTML colour parser reads them.
constexpr std::array<NamedColor, 11> kNames{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 128 / 255.0f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"clear", {0, 0, 0, 0}},
}};

// Only `a` is lowered, so `b` must already be lower case, as the names in kNames are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

// Expects the digits without '#'. "FF880080" has 8 digits, so 4 channels: 255, 136, 0 and 128, the
// alpha becoming 128 / 255, about 0.5.
std::optional<engine::Color> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1, so strings of three or six digits come out opaque.
    float values[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c < channels; ++c) {
        int byte = 0;
        if (shortForm) {
            int d = HexDigit(digits[c]);
            if (d < 0) return std::nullopt;
            byte = d * 17;  // "#F80" means "#FF8800"
        } else {
            int hi = HexDigit(digits[2 * c]), lo = HexDigit(digits[2 * c + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            byte = hi * 16 + lo;
        }
        values[c] = static_cast<float>(byte) / 255.0f;
    }
    return engine::Color{values[0], values[1], values[2], values[3]};
}

}  // namespace

std::optional<engine::Color> StringEx::TryParseColor(std::string_view text) {
    // Text with '#' never falls back to the names: "#red" has a valid length but fails on 'r'.
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    for (const auto& named : kNames)
        if (EqualsIgnoreCase(text, named.name)) return named.color;
    return std::nullopt;
}

engine::Color StringEx::ToColor(std::string_view text) {
    return TryParseColor(text).value_or(engine::Color::White());
}

std::string StringEx::ToLocalization(std::string_view text) {
    // Without a current engine, a Localizer service or a function in it, the key comes back
    // unchanged.
    if (engine::Engine::HasCurrent())
        if (const auto* localizer = engine::Engine::Current().FindService<Localizer>();
            localizer && localizer->lookup)
            return localizer->lookup(text);
    return std::string(text);
}

void StringEx::SetLocalizer(engine::Engine& engine,
                            std::function<std::string(std::string_view)> localizer) {
    engine.Service<Localizer>().lookup = std::move(localizer);
}

}  // namespace ZRKit
