// The pitch of rendered samples, for the sound tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testsupport {

// The pitch of the first 0.1 s, from upward zero crossings.
inline double Pitch(const std::vector<std::int16_t>& s, int rate) {
    int crossings = 0;
    std::size_t n = std::min<std::size_t>(s.size(), rate / 10);
    for (std::size_t i = 1; i < n; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings * 10.0;
}

}  // namespace testsupport
