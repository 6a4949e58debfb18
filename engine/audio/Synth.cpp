/*
 * Renders a recipe by adding each tone, an oscillator shaped by an envelope, into one buffer of
 * doubles, then scaling the finished mix once and rounding it to 16 bits. The noise state belongs
 * to one Render call and starts from a fixed seed, so output is repeatable, but it runs on from
 * tone to tone.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    double cycle = phase / kTau;
    cycle -= std::floor(cycle);
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Square:
            return cycle < 0.5 ? 0.7 : -0.7;  // squares sound louder: trimmed
        case Wave::Triangle:
            return 4 * std::abs(cycle - 0.5) - 1;
        case Wave::Saw:
            return 0.8 * (2 * cycle - 1);
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
    }
    return 0;
}

double Envelope(const Tone& t, double at) {
    double rise = t.attack > 0 ? std::min(1.0, at / t.attack) : 1;
    double u = std::clamp(at / t.length, 0.0, 1.0);
    return rise * std::pow(1 - u, t.decay);
}

}  // namespace

float SoundRecipe::Duration() const {
    float end = 0;
    for (const Tone& t : tones)
        end = std::max(end, t.start + t.length);
    return end;
}

std::vector<std::int16_t> Render(const SoundRecipe& recipe, int sampleRate) {
    auto frames = static_cast<std::size_t>(std::ceil(recipe.Duration() * sampleRate));
    std::vector<double> mix(frames, 0.0);
    std::uint32_t noise = 22222;
    for (const Tone& t : recipe.tones) {
        if (t.length <= 0) continue;
        auto first = static_cast<std::size_t>(t.start * sampleRate);
        auto count = static_cast<std::size_t>(t.length * sampleRate);
        double phase = 0;
        // The glide is geometric: from 440 to 880 Hz the ratio is 2, and halfway the pitch is
        // about 622 Hz.
        double ratio = t.freqEnd > 0 && t.freq > 0 ? t.freqEnd / t.freq : 1;
        for (std::size_t i = 0; i < count && first + i < frames; ++i) {
            double at = static_cast<double>(i) / sampleRate;
            double f = t.freq * std::pow(ratio, at / t.length);
            mix[first + i] += t.gain * Envelope(t, at) * Oscillator(t.wave, phase, noise);
            // Phase is accumulated step by step, so a changing pitch never makes the wave jump.
            phase += kTau * f / sampleRate;
        }
    }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    // Loud mixes are only ever turned down: a peak of 1.6 gives scale 0.5, while a peak of 0.3
    // stays as it is.
    double scale = peak > 0.8 ? 0.8 / peak : 1.0;
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(mix[i] * scale * 32767));
    return out;
}

}  // namespace engine
