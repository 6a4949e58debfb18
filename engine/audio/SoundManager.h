// The engine's sound manager: plays the registered synthesised clips by name, one id per playing
// sound, with volume, stop and fade-out. The state of every sound follows the engine's frames in
// unscaled time, with or without a device, so game logic behaves the same headless (where
// nothing is heard) as in a window.
//
//   auto& sound = engine.Service<SoundManager>();
//   int id = sound.Play("merge_3");
//   if (sound.IsPlaying(id)) sound.FadeOut(id, 0.3f);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PhaseHook.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Synth.h"

namespace engine {

class Engine;

class SoundManager {
  public:
    // Opens the audio device unless the engine runs headless.
    explicit SoundManager(Engine& engine);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The current engine's sound manager.
    static SoundManager& Get();

    // Plays `clip` at `volume` (0..1, default 1) and returns the id of the playing sound (1, 2,
    // ... in order), or -1 for an unknown clip (logged once per name).
    int Play(std::string_view clip, float volume = 1, bool loop = false);
    // Whether sound `id` is still playing (false for -1 and for ended sounds).
    bool IsPlaying(int id) const;
    void Stop(int id);
    // Lowers sound `id` from its current volume to 0 over `seconds`, then stops it.
    void FadeOut(int id, float seconds);
    void StopAll();
    // The current volume of sound `id` (0 when not playing), before the master volume.
    float Volume(int id) const;
    void SetVolume(int id, float volume);

    // Multiplies every sound (default 1).
    void SetMasterVolume(float volume);
    float masterVolume() const { return _master; }
    void SetMuted(bool muted);
    bool muted() const { return _muted; }

    // Adds the clip `recipe.name`, or replaces it (stopping its playing sounds). The engine
    // knows no sounds of its own: the game registers its set at start-up. With a device open,
    // the clip's samples are rendered and loaded into it when it first plays (a start would
    // otherwise synthesise every sound before its first frame).
    void Register(SoundRecipe recipe);
    bool HasClip(std::string_view name) const;
    // Seconds one play of `name` lasts (0 when unknown).
    float ClipDuration(std::string_view name) const;
    std::vector<std::string> ClipNames() const;
    // Whether a device plays the sounds.
    bool audible() const { return _output != nullptr; }
    std::size_t playingCount() const { return _voices.size(); }

    // Routes the sounds to `output` (a backend or a test double); null: silent. Every clip
    // registered so far is rendered and loaded into it.
    void UseOutput(std::unique_ptr<AudioOutput> output);

    // Advances every sound by `seconds` (the engine calls this once a frame).
    void Step(float seconds);

  private:
    struct Clip {
        SoundRecipe recipe;
        float duration = 0;
        bool loaded = false;  // its samples are in the output
    };
    struct Voice {
        int id = 0;
        int clip = 0;
        float time = 0;
        float volume = 1;
        bool loop = false;
        float fadeFrom = 0, fadeLength = 0, fadeTime = 0;
        bool fading = false;
        int channel = -1;
    };

    int FindClip(std::string_view name) const;
    Voice* Find(int id);
    const Voice* Find(int id) const;
    float Effective(const Voice& v) const;
    void Halt(Voice& v);
    void LoadClip(int index);

    Engine& _engine;
    PhaseHook _hook;
    std::vector<Clip> _clips;
    std::vector<Voice> _voices;
    std::vector<std::string> _warned;
    std::unique_ptr<AudioOutput> _output;
    int _nextId = 1;
    float _master = 1;
    bool _muted = false;
};

}  // namespace engine
