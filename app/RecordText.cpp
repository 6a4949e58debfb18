/*
 * Turns numbers and bytes into text and back for the session record. Numbers go out through
 * Shortest and floats come back through ReadFloat, both independent of the locale. Base64 and
 * FromBase64 share one alphabet and undo each other, while Digest only condenses bytes. No state
 * is kept, and the readers answer bad text with nothing instead of throwing.
 */
#include "app/RecordText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace App {
namespace {

// The type has to stay what it was: the float 0.1 gives 0.1, but widened to double it would give
// 0.10000000149011612.
template <class T>
std::string Shortest(T v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ExactText(float v) {
    return Shortest(v);
}

std::string ExactText(double v) {
    return Shortest(v);
}

std::optional<float> ReadFloat(std::string_view text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use and also reads inf and nan, so both
    // the end and the value are tested.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string SignedText(double v) {
    return (v >= 0 ? "+" : "") + Shortest(v);
}

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast keeps bytes from 0x80 up from spreading a sign bit into the group. A lone M
        // (77) gives TQ==.
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t n = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            std::size_t v = kAlphabet.find(c);
            // Padding counts only in the last two places of the final group; a letter after it, as
            // in TQ=A, is refused below.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                v = 0;
            } else if (v == std::string_view::npos || pad > 0) {
                return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>((n >> 16) & 0xff);
        if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

std::string Digest(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    constexpr char hex[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit back, so small values keep their leading zeros.
    for (int i = 15; i >= 0; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = hex[h & 15];
    return out;
}

}  // namespace App
