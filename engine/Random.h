// The one seedable random generator of a run: every random choice of the game draws from it,
// so the same seed gives the same run, with any standard library.
//
// The bits come from std::mt19937_64, whose output the C++ standard fixes. The standard's
// distributions are not fixed (each library maps the bits its own way), so the bounded draws
// are ours:
//   - NextDouble: the top 53 bits of one 64-bit word, times 2^-53: a double in [0, 1).
//   - Range(min, max) over ints: Lemire's multiply-and-shift with rejection ("Fast Random
//     Integer Generation in an Interval", 2019): the 128-bit product of a word and the span
//     `max - min`; its high word is the draw, and words whose low word falls under
//     2^64 mod span are drawn again, so every value is equally likely.
// LegacyDraws switches to the standard library's distributions, as records of format 1 (made
// before these draws) were played with; nothing else uses it.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

enum class DrawAlgorithm {
    Own,     // the documented draws above (the default)
    Legacy,  // std::uniform_*_distribution of the standard library in use
};

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : _gen(seed) {}
    void Seed(std::uint64_t seed) { _gen.seed(seed); }
    void SetDrawAlgorithm(DrawAlgorithm algorithm) { _algorithm = algorithm; }
    DrawAlgorithm drawAlgorithm() const { return _algorithm; }

    // A float in [0, 1].
    float Value() { return static_cast<float>(NextDouble()); }
    // A double in [0, 1).
    double NextDouble();
    // An int with min <= result < max; min when min >= max.
    int Range(int min, int max);
    // A float with min <= result <= max.
    float Range(float min, float max) {
        if (min >= max) return min;
        return min + static_cast<float>(NextDouble()) * (max - min);
    }
    std::mt19937_64& generator() { return _gen; }

    // The generator of the current engine, or a process default (seed 0) when none runs.
    static Random& Global();

  private:
    std::mt19937_64 _gen;
    DrawAlgorithm _algorithm = DrawAlgorithm::Own;
};

}  // namespace engine
