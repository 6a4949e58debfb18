// How a session record writes its numbers and bytes so that reading them back gives exactly
// what was written: floats and doubles in their shortest form that reads back to the same
// value, file bytes in base64, and a short digest of bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace App {

std::string ExactText(float v);   // e.g. 0.016666668
std::string ExactText(double v);  // e.g. 1767225600.25
// The float `text` holds exactly as written (finite), or nothing.
std::optional<float> ReadFloat(std::string_view text);
// "+3600", "-5.5": a clock move with its sign.
std::string SignedText(double v);

std::string Base64(std::string_view bytes);
// The bytes of `text`, or nothing when it is not base64.
std::optional<std::string> FromBase64(std::string_view text);

// 64-bit FNV-1a of `bytes` as 16 hex digits.
std::string Digest(std::string_view bytes);

}  // namespace App
