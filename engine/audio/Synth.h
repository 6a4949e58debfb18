// A tiny synthesiser for the game's sound effects: each sound is a list of tones (sine, square,
// triangle, saw or noise, with a pitch glide and a plucked envelope) mixed into 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds into the sound
    float length = 0.2f;    // seconds the tone lasts
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end (0: no glide)
    float gain = 0.5f;      // peak level, 0..1
    float attack = 0.005f;  // seconds of rise at the start (avoids a click)
    float decay = 2;        // shape of the fall to silence: 1 linear, higher plucks harder
};

struct SoundRecipe {
    std::string name;
    std::vector<Tone> tones;
    float Duration() const;  // seconds until the last tone ends
};

constexpr int kSampleRate = 44100;

// Mixes `recipe` at `sampleRate`, scaled so the loudest sample is at most 80 % of full scale.
// The same recipe always gives the same samples.
std::vector<std::int16_t> Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);

}  // namespace engine
