/*
 * Computes an MD5 digest in one call. The message is copied and padded to whole 64-byte blocks,
 * each block is mixed into four running words, and those words are written out as hex. The whole
 * input is held in memory, plus up to 72 bytes of padding.
 */
#include "sdk/analytics/Md5.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace Game::Logics::SDK {
namespace {

// Rotation for each of the 64 steps: every round of 16 repeats its own four amounts.
constexpr std::array<std::uint32_t, 64> kShift = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// Entry i is the whole part of |sin(i + 1)| * 2^32, with the angle in radians; entry 0 is
// 0xd76aa478.
std::array<std::uint32_t, 64> Constants() {
    std::array<std::uint32_t, 64> k{};
    for (int i = 0; i < 64; ++i)
        k[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    return k;
}

// c must lie between 1 and 31, since a shift by 32 is undefined; kShift holds 4 to 23.
std::uint32_t Rotl(std::uint32_t x, std::uint32_t c) {
    return (x << c) | (x >> (32 - c));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    static const auto K = Constants();
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::vector<std::uint8_t> msg(bytes.begin(), bytes.end());
    const std::uint64_t bits = static_cast<std::uint64_t>(msg.size()) * 8;
    msg.push_back(0x80);
    // Leaves room for the 8-byte length: 3 input bytes give one block, but 56 give 57 after the
    // marker, are padded to 120 and fill two.
    while (msg.size() % 64 != 56)
        msg.push_back(0);
    // The length in bits goes in with its lowest byte first, like the message words.
    for (int i = 0; i < 8; ++i)
        msg.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    for (std::size_t off = 0; off < msg.size(); off += 64) {
        std::uint32_t m[16];
        for (int i = 0; i < 16; ++i)
            m[i] = static_cast<std::uint32_t>(msg[off + 4 * i]) |
                   static_cast<std::uint32_t>(msg[off + 4 * i + 1]) << 8 |
                   static_cast<std::uint32_t>(msg[off + 4 * i + 2]) << 16 |
                   static_cast<std::uint32_t>(msg[off + 4 * i + 3]) << 24;
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (std::uint32_t i = 0; i < 64; ++i) {
            std::uint32_t f, g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // Unsigned overflow wraps modulo 2^32, which the algorithm relies on.
            f += a + K[i] + m[g];
            a = d;
            d = c;
            c = b;
            b += Rotl(f, kShift[i]);
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    std::string hex;
    char buf[3];
    for (std::uint32_t word : h)
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first, so a word 0x67452301 would print as 01234567.
            std::snprintf(buf, sizeof buf, "%02X", (word >> (8 * i)) & 0xff);
            hex += buf;
        }
    return hex;
}

}  // namespace Game::Logics::SDK
