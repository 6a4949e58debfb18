// The synthesised clips: audible, within range, repeatable, and the merge notes rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/SoundBank.h"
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

TEST(Synth, EverySoundIsAudibleUnclippedAndRepeatable) {
    for (const SoundRecipe& r : BuiltinSounds()) {
        auto a = Render(r);
        ASSERT_FALSE(a.empty()) << r.name;
        EXPECT_EQ(a.size(), static_cast<std::size_t>(std::ceil(r.Duration() * kSampleRate)))
            << r.name;
        int peak = 0;
        for (std::int16_t v : a)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 3000) << r.name;
        EXPECT_LE(peak, 26300) << r.name;              // 80 % of full scale
        EXPECT_LT(std::abs(a.back()), 600) << r.name;  // fades out instead of clicking off
        EXPECT_EQ(a, Render(r)) << r.name;
    }
}

TEST(Synth, MergeNotesClimbAScale) {
    auto sounds = BuiltinSounds();
    double previous = 0;
    for (int i = 1; i <= kMergeNotes; ++i) {
        auto it = std::find_if(sounds.begin(), sounds.end(),
                               [&](auto& r) { return r.name == "merge_" + std::to_string(i); });
        ASSERT_NE(it, sounds.end()) << i;
        double pitch = Pitch(Render(*it), kSampleRate);
        EXPECT_GT(pitch, previous * 1.04) << i;  // at least a semitone above the last
        previous = pitch;
    }
    EXPECT_NEAR(previous, 1046.5, 30);  // the top note is C6
}

TEST(Synth, AToneHasTheAskedPitchAndGlides) {
    SoundRecipe r{"a", {Tone{Wave::Sine, 0, 0.5f, 440, 0, 0.5f, 0.005f, 1}}};
    EXPECT_NEAR(Pitch(Render(r), kSampleRate), 440, 15);
    SoundRecipe up{"up", {Tone{Wave::Square, 0, 1.0f, 200, 800, 0.5f, 0.005f, 1}}};
    auto s = Render(up);
    std::vector<std::int16_t> tail(s.end() - kSampleRate / 5, s.end());
    EXPECT_GT(Pitch(tail, kSampleRate), 600);
}
