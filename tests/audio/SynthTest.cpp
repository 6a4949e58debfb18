// The synthesiser: a tone has the asked pitch and glides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"
#include "support/Pitch.h"

using namespace engine;

using testsupport::Pitch;

// Renders a steady 440 Hz sine and a gliding square wave, then measures their pitch.
TEST(Synth, AToneHasTheAskedPitchAndGlides) {
    SoundRecipe r{"a", {Tone{Wave::Sine, 0, 0.5f, 440, 0, 0.5f, 0.005f, 1}}};
    EXPECT_NEAR(Pitch(Render(r), kSampleRate), 440, 15);
    SoundRecipe up{"up", {Tone{Wave::Square, 0, 1.0f, 200, 800, 0.5f, 0.005f, 1}}};
    auto s = Render(up);
    // Just the last 0.2 s: a straight glide from 200 to 800 Hz is already at 680 there, above the
    // 600 limit.
    std::vector<std::int16_t> tail(s.end() - kSampleRate / 5, s.end());
    EXPECT_GT(Pitch(tail, kSampleRate), 600);
}
