// Reading numbers typed by people (command line, scripts): the whole text must be the number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

// A finite decimal number, or nothing when `text` is not exactly one.
std::optional<double> ParseFiniteNumber(const std::string& text);
// A whole number, or nothing when `text` is not exactly one.
std::optional<std::int64_t> ParseWholeNumber(const std::string& text);

}  // namespace App
