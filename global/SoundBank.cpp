/*
 * Describes every sound effect as a list of tones, each with a wave, start, length, pitch, gain
 * and decay. Note, Glide and Bell make the tones, Build groups them under names, and
 * RegisterGameSounds moves the finished recipes into the sound manager. Tones of one recipe may
 * overlap, as their starts all count from the beginning of the sound.
 */
#include "global/SoundBank.h"

#include <array>
#include <string>

#include "engine/audio/SoundManager.h"

namespace Game::Logics::Global {
namespace {

using engine::SoundRecipe;
using engine::Tone;
using engine::Wave;

// Notes of the fifth octave and above (Hz).
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, F5 = 698.46f, G5 = 783.99f, A5 = 880.0f,
                B5 = 987.77f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, C7 = 2093.0f, E7 = 2637.0f,
                G7 = 3136.0f;

Tone Note(float start, float length, float freq, float gain = 0.5f, Wave wave = Wave::Sine,
          float decay = 2) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.gain = gain;
    t.decay = decay;
    return t;
}

Tone Glide(float start, float length, float from, float to, float gain, Wave wave,
           float decay = 1.5f) {
    // Built as a plain note at the first pitch; setting freqEnd is what makes it slide.
    Tone t = Note(start, length, from, gain, wave, decay);
    t.freqEnd = to;
    return t;
}

// A soft bell: the note and a quiet octave above.
void Bell(std::vector<Tone>& tones, float start, float length, float freq, float gain) {
    tones.push_back(Note(start, length, freq, gain, Wave::Sine, 2.5f));
    // The overtone is shorter and much quieter, so it colours the start and leaves the plain note
    // ringing. For E6 at 1318.5 Hz it sounds at 2637 Hz.
    tones.push_back(Note(start, length * 0.6f, freq * 2, gain * 0.15f, Wave::Triangle, 3));
}

std::vector<SoundRecipe> Build() {
    std::vector<SoundRecipe> s;
    // Takes both arguments by value and moves them on, so a list passed with std::move must not be
    // used afterwards.
    auto add = [&](std::string name, std::vector<Tone> tones) {
        s.push_back({std::move(name), std::move(tones)});
    };
    add("click", {Note(0, 0.04f, 1200, 0.35f, Wave::Square, 3), Note(0, 0.06f, 2400, 0.2f)});
    add("close", {Glide(0, 0.12f, 880, 440, 0.5f, Wave::Sine)});
    // Noise tones are given the frequency 0 throughout this bank.
    add("pop",
        {Glide(0, 0.08f, 300, 900, 0.6f, Wave::Sine), Note(0, 0.03f, 0, 0.1f, Wave::Noise, 3)});
    {
        std::vector<Tone> t;
        Bell(t, 0, 0.6f, E6, 0.45f);
        Bell(t, 0.05f, 0.55f, 1760, 0.35f);
        add("chime", std::move(t));
    }
    add("open_box",
        {Note(0, 0.12f, 0, 0.2f, Wave::Noise, 2), Note(0.05f, 0.15f, C5, 0.4f, Wave::Triangle),
         Note(0.12f, 0.15f, E5, 0.4f, Wave::Triangle),
         Note(0.19f, 0.25f, G5, 0.45f, Wave::Triangle)});
    {
        std::vector<Tone> t;
        const std::array<float, 4> notes{C5, E5, G5, C6};
        // Notes start at 0, 0.09, 0.18 and 0.27; the last lasts twice as long, so the chord ends
        // at 0.77.
        for (std::size_t i = 0; i < notes.size(); ++i)
            Bell(t, 0.09f * static_cast<float>(i), i + 1 == notes.size() ? 0.5f : 0.25f, notes[i],
                 0.45f);
        add("quest_complete", std::move(t));
    }
    add("quest_deliver",
        {Note(0, 0.12f, G5, 0.4f, Wave::Triangle), Note(0.08f, 0.2f, C6, 0.45f, Wave::Triangle)});
    {
        // Sized by MergeNotes: raising that constant without adding pitches here would leave the
        // extra notes at 0 Hz.
        const std::array<float, MergeNotes> scale{C5, D5, E5, F5, G5, A5, B5, C6};
        for (int i = 0; i < MergeNotes; ++i) {
            std::vector<Tone> t;
            Bell(t, 0, 0.35f, scale[static_cast<std::size_t>(i)], 0.55f);
            t.push_back(Note(0, 0.02f, 0, 0.05f, Wave::Noise, 3));  // a soft tick on contact
            // Names count from 1, so index 0 becomes "merge_1".
            add("merge_" + std::to_string(i + 1), std::move(t));
        }
    }
    add("coin", {Note(0, 0.07f, B5, 0.35f, Wave::Square, 1),
                 Note(0.07f, 0.25f, E6, 0.35f, Wave::Square, 2)});
    {
        std::vector<Tone> t;
        Bell(t, 0, 0.2f, C7, 0.3f);
        Bell(t, 0.06f, 0.2f, E7, 0.3f);
        Bell(t, 0.12f, 0.25f, G7, 0.3f);
        add("diamond", std::move(t));
    }
    // Both glides triple their pitch over the same time, staying an octave apart at start and end.
    add("energy", {Glide(0, 0.3f, 300, 900, 0.4f, Wave::Square, 1.2f),
                   Glide(0, 0.3f, 600, 1800, 0.15f, Wave::Sine, 1.2f)});
    add("exp",
        {Note(0, 0.12f, E5, 0.4f, Wave::Triangle), Note(0.07f, 0.12f, G5, 0.4f, Wave::Triangle),
         Note(0.14f, 0.2f, C6, 0.4f, Wave::Triangle)});
    {
        std::vector<Tone> t;
        const std::array<float, 4> notes{C5, E5, G5, C6};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            float start = 0.11f * static_cast<float>(i);
            float length = i + 1 == notes.size() ? 0.8f : 0.2f;
            t.push_back(Note(start, length, notes[i], 0.35f, Wave::Triangle, 1.5f));
            t.push_back(Note(start, length, notes[i] * 2, 0.12f, Wave::Sine, 2));
        }
        // Starts together with the last note, at 3 * 0.11 = 0.33, and lasts as long, so the high G
        // crowns the final chord.
        t.push_back(Note(0.33f, 0.8f, G6, 0.12f, Wave::Sine, 2));
        add("level_up", std::move(t));
    }
    // The first buzz ends at 0.12 and the second starts at 0.16, which leaves a short gap between
    // two separate beeps.
    add("error", {Note(0, 0.12f, 150, 0.4f, Wave::Square, 0.5f),
                  Note(0.16f, 0.14f, 140, 0.4f, Wave::Square, 0.5f)});
    {
        Tone air = Note(0, 0.35f, 0, 0.35f, Wave::Noise, 1);
        air.attack = 0.15f;  // swells in rather than starting with a hiss
        add("whoosh", {air, Glide(0, 0.35f, 220, 80, 0.2f, Wave::Sine)});
    }
    return s;
}

}  // namespace

std::vector<SoundRecipe> GameSounds() {
    // Builds a new list on each call, so the caller owns it and may change it.
    return Build();
}

void RegisterGameSounds(engine::SoundManager& sounds) {
    // The list is a temporary that lives until the loop ends, so its recipes can be moved out
    // instead of copied.
    for (SoundRecipe& recipe : GameSounds())
        sounds.Register(std::move(recipe));
}

}  // namespace Game::Logics::Global
