// Where the sound manager's sounds are heard: a device backend (SdlAudioOutput.h) or a test
// double. Clips are loaded once by index; each Start plays one on a channel of the backend.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Prepares clip `clip` from 16-bit mono samples; false when the backend refused it.
    virtual bool Load(int clip, std::span<const std::int16_t> samples, int sampleRate) = 0;
    // Starts clip `clip` at `volume` (0..1); returns the channel, or -1 when none is free.
    virtual int Start(int clip, float volume, bool loop) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
};

}  // namespace engine
