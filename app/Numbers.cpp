/*
 * Wraps std::stod and std::stoll so that a failure, including a number out of range, comes back as
 * an empty optional instead of an exception.
 */
#include "app/Numbers.h"

#include <cmath>
#include <stdexcept>

namespace App {

std::optional<double> ParseFiniteNumber(const std::string& text) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // `used` refuses "12abc", of which stod reads only "12"; isfinite refuses "inf" and "nan",
    // which stod accepts.
    if (used != text.size() || text.empty() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseWholeNumber(const std::string& text) {
    std::size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != text.size() || text.empty()) return std::nullopt;
    return v;
}

}  // namespace App
