// The one seedable random generator of a run: every random choice of the game draws from it,
// so the same seed gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : _gen(seed) {}
    void Seed(std::uint64_t seed) { _gen.seed(seed); }

    // A float in [0, 1].
    float Value() { return static_cast<float>(NextDouble()); }
    // A double in [0, 1).
    double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(_gen); }
    // An int with min <= result < max; min when min >= max.
    int Range(int min, int max) {
        if (min >= max) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_gen);
    }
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
};

}  // namespace engine
