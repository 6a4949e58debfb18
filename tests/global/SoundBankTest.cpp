// The game's sounds: audible, within range, repeatable, the merge notes rise, and start-up
// registers every one with the engine's sound manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/Synth.h"
#include "engine/testing/Driver.h"
#include "global/SoundBank.h"
#include "support/Pitch.h"

using namespace engine;
using Game::Logics::Global::GameSounds;
using Game::Logics::Global::MergeNotes;
using Game::Logics::Global::RegisterGameSounds;

using testsupport::Pitch;

TEST(SoundBank, EverySoundIsAudibleUnclippedAndRepeatable) {
    for (const SoundRecipe& r : GameSounds()) {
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

TEST(SoundBank, MergeNotesClimbAScale) {
    auto sounds = GameSounds();
    double previous = 0;
    for (int i = 1; i <= MergeNotes; ++i) {
        auto it = std::find_if(sounds.begin(), sounds.end(),
                               [&](auto& r) { return r.name == "merge_" + std::to_string(i); });
        ASSERT_NE(it, sounds.end()) << i;
        double pitch = Pitch(Render(*it), kSampleRate);
        EXPECT_GT(pitch, previous * 1.04) << i;  // at least a semitone above the last
        previous = pitch;
    }
    EXPECT_NEAR(previous, 1046.5, 30);  // the top note is C6
}

TEST(SoundBank, TheGameSetOfClipsIsRegistered) {
    testkit::Driver driver;
    SoundManager& sound = driver.engine().Service<SoundManager>();
    EXPECT_TRUE(sound.ClipNames().empty());  // the engine brings no sounds of its own
    RegisterGameSounds(sound);
    for (const char* name :
         {"click", "close", "pop", "chime", "open_box", "quest_complete", "quest_deliver", "coin",
          "diamond", "energy", "exp", "level_up", "error", "whoosh"})
        EXPECT_TRUE(sound.HasClip(name)) << name;
    for (int i = 1; i <= MergeNotes; ++i)
        EXPECT_TRUE(sound.HasClip("merge_" + std::to_string(i))) << i;
}
