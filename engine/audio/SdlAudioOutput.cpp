/*
 * Wraps 16-bit samples as in-memory WAV data and plays them through SDL_mixer. Opening goes in
 * steps: the library is loaded and its functions looked up, the SDL audio subsystem is started,
 * the device is opened, and then the output object is built, whose destruction undoes these steps
 * in reverse. Load keeps one mixer chunk per clip index; Start plays that chunk and returns the
 * channel that SetVolume and Stop take. The mixer reuses a channel once its sound has ended, so
 * the caller has to forget old channel numbers.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// SDL_mixer, loaded when a device opens rather than with the program: with the codecs it
// links it is some 14 shared libraries that a headless run, a script or `--version` never
// uses. The functions the backend calls; the library stays loaded while the table lives.
struct Mixer {
    SharedLibrary library{kMixerLibrary};
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    int (*PlayChannel)(int, Mix_Chunk*, int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    void (*CloseAudio)() = nullptr;

    // The loaded library, or null with `error` saying why.
    static std::unique_ptr<Mixer> Load(std::string& error) {
        auto m = std::make_unique<Mixer>();
        SharedLibrary& l = m->library;
        // The lookups stop at the first failure, so a returned table has every pointer set and the
        // backend calls them without testing.
        if (l.Find(m->OpenAudio, "Mix_OpenAudio") &&
            l.Find(m->AllocateChannels, "Mix_AllocateChannels") &&
            l.Find(m->LoadWAV_RW, "Mix_LoadWAV_RW") && l.Find(m->FreeChunk, "Mix_FreeChunk") &&
            l.Find(m->PlayChannel, "Mix_PlayChannel") && l.Find(m->Volume, "Mix_Volume") &&
            l.Find(m->HaltChannel, "Mix_HaltChannel") && l.Find(m->CloseAudio, "Mix_CloseAudio"))
            return m;
        error = l.error();
        return nullptr;
    }
};

// Writes the low byte first whatever the machine's byte order, as RIFF requires: 44100 (0xAC44)
// becomes 44 AC, and through Put32 44 AC 00 00.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A RIFF/WAVE file of 16-bit mono PCM in memory, which SDL_mixer converts to the device format.
std::vector<std::uint8_t> Wav(std::span<const std::int16_t> samples, int rate) {
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + bytes);
    for (char c : std::string("RIFF"))
        out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its tag and itself, 8 of the 44 header bytes: 1000 samples make
    // 2000 data bytes, 2036 here and 2044 in all.
    Put32(out, 36 + bytes);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second must agree with the 2 bytes per sample written next: 44100 samples give
    // 88200.
    Put32(out, static_cast<std::uint32_t>(rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    Put32(out, bytes);
    for (std::int16_t s : samples)
        Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

// Clamps first, because Mix_Volume takes a negative level as a query and changes nothing. Adding a
// half rounds to the nearest of the steps 0 to 128: 0.3 gives 38.4, then 38.9, cut to 38.
int MixVolume(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

class SdlAudioOutput final : public AudioOutput {
  public:
    explicit SdlAudioOutput(std::unique_ptr<Mixer> mixer) : _mix(std::move(mixer)) {}
    ~SdlAudioOutput() override {
        // Sounds are halted before their chunks are freed, and chunks are freed before the mixer
        // closes. The library goes last, as _mix is destroyed after this body.
        _mix->HaltChannel(-1);
        for (Mix_Chunk* c : _chunks)
            if (c) _mix->FreeChunk(c);
        _mix->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Load(int clip, std::span<const std::int16_t> samples, int sampleRate) override {
        if (clip < 0) return false;
        auto wav = Wav(samples, sampleRate);
        // The stream reads directly from wav, which must therefore live until the load returns.
        // The 1 passed below makes the mixer close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        Mix_Chunk* chunk = rw ? _mix->LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            log::Warning(std::string("audio: a clip could not be prepared: ") + Mix_GetError());
            return false;
        }
        if (_chunks.size() <= static_cast<std::size_t>(clip)) _chunks.resize(clip + 1, nullptr);
        // The old chunk is freed once its replacement is ready, so a refused clip leaves the
        // earlier sound in place.
        if (_chunks[clip]) _mix->FreeChunk(_chunks[clip]);
        _chunks[clip] = chunk;
        return true;
    }

    int Start(int clip, float volume, bool loop) override {
        if (clip < 0 || static_cast<std::size_t>(clip) >= _chunks.size() || !_chunks[clip])
            return -1;
        int channel = _mix->PlayChannel(-1, _chunks[clip], loop ? -1 : 0);
        // A channel keeps the volume of its previous sound, so each start sets it again.
        if (channel >= 0) _mix->Volume(channel, MixVolume(volume));
        return channel;
    }

    void SetVolume(int channel, float volume) override {
        // A sound without a channel carries -1, which Mix_Volume would apply to all channels; Stop
        // guards HaltChannel for the same reason.
        if (channel >= 0) _mix->Volume(channel, MixVolume(volume));
    }

    void Stop(int channel) override {
        if (channel >= 0) _mix->HaltChannel(channel);
    }

  private:
    std::unique_ptr<Mixer> _mix;
    std::vector<Mix_Chunk*> _chunks;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudio() {
    std::string error;
    std::unique_ptr<Mixer> mix = Mixer::Load(error);
    if (!mix) {
        log::Warning("audio: SDL_mixer cannot be loaded, playing silently (" + error + ")");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("audio: no audio device, playing silently (") + SDL_GetError() +
                     ")");
        return nullptr;
    }
    // The buffer of 1024 sample frames holds about 23 ms at this rate.
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warning(std::string("audio: the audio device did not open, playing silently (") +
                     Mix_GetError() + ")");
        // No output object exists yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kChannels);
    return std::make_unique<SdlAudioOutput>(std::move(mix));
}

}  // namespace engine
