// The synthesiser: a tone has the asked pitch and glides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// The pitch of the first 0.1 s, from upward zero crossings.
double Pitch(const std::vector<std::int16_t>& s, int rate) {
    int crossings = 0;
    std::size_t n = std::min<std::size_t>(s.size(), rate / 10);
    for (std::size_t i = 1; i < n; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings * 10.0;
}

}  // namespace

TEST(Synth, AToneHasTheAskedPitchAndGlides) {
    SoundRecipe r{"a", {Tone{Wave::Sine, 0, 0.5f, 440, 0, 0.5f, 0.005f, 1}}};
    EXPECT_NEAR(Pitch(Render(r), kSampleRate), 440, 15);
    SoundRecipe up{"up", {Tone{Wave::Square, 0, 1.0f, 200, 800, 0.5f, 0.005f, 1}}};
    auto s = Render(up);
    std::vector<std::int16_t> tail(s.end() - kSampleRate / 5, s.end());
    EXPECT_GT(Pitch(tail, kSampleRate), 600);
}
