// The sound manager headless: ids, is-playing, stop and fade follow stepped time exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundManager.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// Plays short synthesised beeps through a SoundManager and checks its bookkeeping as the driver
// advances time in steps of 0.1 s. The fixture registers six clips with a new engine for each
// test, so ids start again at 1. Until a test attaches an output there is no device, and whether a
// sound is playing rests on stepped time alone. One test plugs in a recording fake to see the
// device calls; the last drives the SDL backend directly, without the manager.
testkit::DriverOptions Tenth() {
    testkit::DriverOptions o;
    o.dt = 0.1f;
    return o;
}

// One tone of `length` seconds under `name`.
SoundRecipe Beep(const char* name, float length, float freq) {
    Tone tone;
    tone.length = length;
    tone.freq = freq;
    return {name, {tone}};
}

class Sounds : public ::testing::Test {
  protected:
    testkit::Driver driver{Tenth()};
    // Must stay declared after driver: members are initialised in this order, and the reference
    // comes from that driver's engine.
    SoundManager& sound = driver.engine().Service<SoundManager>();
    Sounds() {
        for (SoundRecipe r :
             {Beep("merge_1", 0.53f, 523), Beep("click", 0.05f, 1200), Beep("level_up", 1.2f, 660),
              Beep("whoosh", 0.35f, 220), Beep("coin", 0.3f, 1568), Beep("chime", 0.6f, 880)})
            sound.Register(std::move(r));
    }
};

// Records what the manager asks of a device.
struct FakeOutput : AudioOutput {
    struct Call {
        char what;
        int channel;
        float volume;
    };
    std::vector<Call>* calls;
    int loaded = 0;
    int nextChannel = 0;
    explicit FakeOutput(std::vector<Call>* c) : calls(c) {}
    bool Load(int, std::span<const std::int16_t> samples, int) override {
        if (!samples.empty()) ++loaded;
        return true;
    }
    int Start(int, float volume, bool) override {
        // nextChannel stays 0 unless a test changes it, so two sounds in a row get the same
        // channel, as when a device reuses one.
        int ch = nextChannel;
        calls->push_back({'+', ch, volume});
        return ch;
    }
    void SetVolume(int channel, float volume) override { calls->push_back({'v', channel, volume}); }
    void Stop(int channel) override { calls->push_back({'-', channel, 0}); }
};

}  // namespace

TEST_F(Sounds, ASoundPlaysForItsLengthWhileNothingIsHeard) {
    EXPECT_FALSE(sound.audible());  // headless: no device
    float length = sound.ClipDuration("merge_1");
    ASSERT_GT(length, 0.2f);
    int first = sound.Play("merge_1");
    int second = sound.Play("click");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(sound.IsPlaying(first));
    // 0.53 - 0.05 = 0.48 s takes five steps, to 0.5 s: merge_1 is just short of its end, and one
    // more step, to 0.6, passes it.
    driver.StepSeconds(length - 0.05);
    EXPECT_TRUE(sound.IsPlaying(first));
    EXPECT_FALSE(sound.IsPlaying(second));  // the click is short
    driver.Step(1);
    EXPECT_FALSE(sound.IsPlaying(first));
    EXPECT_EQ(sound.playingCount(), 0u);
}

TEST_F(Sounds, FadeOutLowersTheVolumeToSilenceThenStops) {
    int id = sound.Play("level_up", 0.8f, true);
    driver.Step(3);
    // Going from 0.8 to silence in 0.4 s drops 0.2 a step: 0.6 after one step, 0.2 after three, 0
    // after the fourth, which also ends the sound.
    sound.FadeOut(id, 0.4f);
    driver.Step(1);
    EXPECT_NEAR(sound.Volume(id), 0.6f, 1e-5);
    driver.Step(2);
    EXPECT_NEAR(sound.Volume(id), 0.2f, 1e-5);
    EXPECT_TRUE(sound.IsPlaying(id));
    driver.Step(1);
    EXPECT_FALSE(sound.IsPlaying(id));
    EXPECT_EQ(sound.Volume(id), 0);
}

TEST_F(Sounds, LoopsPlayUntilStoppedAndGameTimeScaleDoesNotMatter) {
    int id = sound.Play("whoosh", 1, true);
    driver.engine().SetTimeScale(0);
    driver.StepSeconds(5);
    EXPECT_TRUE(sound.IsPlaying(id));
    sound.Stop(id);
    EXPECT_FALSE(sound.IsPlaying(id));
    sound.Stop(id);        // stopping twice is harmless
    sound.FadeOut(99, 1);  // as is fading a sound that is not playing
    EXPECT_FALSE(sound.IsPlaying(-1));
}

TEST_F(Sounds, UnknownClipsGiveMinusOneAndOneWarning) {
    EXPECT_EQ(sound.Play("trumpet"), -1);
    EXPECT_EQ(sound.Play("trumpet"), -1);
    EXPECT_EQ(driver.CountLogged("no sound named \"trumpet\""), 1);
    EXPECT_EQ(sound.Play("coin"), 1);  // ids count only real sounds
}

TEST_F(Sounds, RegisteringANameAgainReplacesItsClipAndStopsItsSounds) {
    // Looping, and no time is stepped before the check, so the sound can't have ended by itself.
    int id = sound.Play("chime", 1, true);
    std::size_t clips = sound.ClipNames().size();
    sound.Register(Beep("chime", 2.0f, 440));
    EXPECT_FALSE(sound.IsPlaying(id));
    EXPECT_EQ(sound.ClipNames().size(), clips);
    EXPECT_FLOAT_EQ(sound.ClipDuration("chime"), 2.0f);
}

TEST_F(Sounds, ADeviceFollowsTheSoundsAndAReusedChannelIsNotStoppedByItsOldSound) {
    std::vector<FakeOutput::Call> calls;
    auto out = std::make_unique<FakeOutput>(&calls);
    FakeOutput* fake = out.get();
    sound.UseOutput(std::move(out));
    // Clips registered before the output was attached are handed to it at once; the fake counts
    // just those with samples.
    EXPECT_EQ(fake->loaded, static_cast<int>(sound.ClipNames().size()));
    sound.SetMasterVolume(0.5f);

    int a = sound.Play("chime");  // on channel 0
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    // The device let channel 0 go early and gives it to the next sound.
    sound.Play("click");
    calls.clear();
    sound.Stop(a);  // must not silence the click now on channel 0
    EXPECT_TRUE(calls.empty());
    driver.StepSeconds(1);
    // The chime's 0.6 s would also run out within this second, but it was stopped earlier and adds
    // no second call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, '-');  // the click's own end
    // The manager outlives the local calls vector, so the fake pointing at it is detached first.
    sound.UseOutput(nullptr);
}

// The game registers its sounds after the device opened: each is synthesised when it first
// plays, not all of them before the first frame; a clip registered again plays its new samples.
TEST(SoundsOnADevice, AClipRegisteredLaterIsRenderedWhenItFirstPlays) {
    testkit::Driver driver{Tenth()};
    SoundManager& sound = driver.engine().Service<SoundManager>();
    std::vector<FakeOutput::Call> calls;
    auto out = std::make_unique<FakeOutput>(&calls);
    FakeOutput* fake = out.get();
    sound.UseOutput(std::move(out));
    sound.Register(Beep("chime", 0.6f, 880));
    sound.Register(Beep("click", 0.05f, 1200));
    EXPECT_EQ(fake->loaded, 0);
    sound.Play("chime");
    EXPECT_EQ(fake->loaded, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, '+');
    sound.Play("chime");
    EXPECT_EQ(fake->loaded, 1);  // once
    sound.Register(Beep("chime", 2.0f, 440));
    sound.Play("chime");
    EXPECT_EQ(fake->loaded, 2);
    sound.UseOutput(nullptr);
}

TEST(SdlAudio, TheMixerBackendPlaysAndStopsOnTheDummyDevice) {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto out = OpenSdlAudio();
    ASSERT_TRUE(out);
    std::vector<std::int16_t> samples(4410, 1000);
    ASSERT_TRUE(out->Load(0, samples, 44100));
    int channel = out->Start(0, 0.5f, false);
    EXPECT_GE(channel, 0);
    out->SetVolume(channel, 0.1f);
    out->Stop(channel);
    EXPECT_EQ(out->Start(5, 1, false), -1);  // a clip that was never loaded
}
