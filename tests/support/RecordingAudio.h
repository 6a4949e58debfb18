// An audio output for tests that hears by name: every sound the manager starts is written down,
// so a test can play the game and check what the player heard.
//
//   std::vector<std::string> heard;
//   testsupport::RecordingAudio::Install(engine::SoundManager::Get(), heard);
//   ... play ...
//   EXPECT_THAT(heard, Contains("coin"));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundManager.h"

namespace testsupport {

class RecordingAudio : public engine::AudioOutput {
  public:
    // Routes `sounds` to a new recording output that appends each started clip to `heard`.
    static void Install(engine::SoundManager& sounds, std::vector<std::string>& heard) {
        sounds.UseOutput(std::make_unique<RecordingAudio>(sounds.ClipNames(), heard));
    }

    RecordingAudio(std::vector<std::string> clipNames, std::vector<std::string>& heard)
        : _names(std::move(clipNames)), _heard(heard) {}

    bool Load(int, std::span<const std::int16_t>, int) override { return true; }
    int Start(int clip, float, bool) override {
        _heard.push_back(clip >= 0 && static_cast<std::size_t>(clip) < _names.size()
                             ? _names[static_cast<std::size_t>(clip)]
                             : "?");
        return _nextChannel++ % 16;
    }
    void SetVolume(int, float) override {}
    void Stop(int) override {}

  private:
    std::vector<std::string> _names;
    std::vector<std::string>& _heard;
    int _nextChannel = 0;
};

}  // namespace testsupport
