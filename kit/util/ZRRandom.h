// A random generator object of its own, seedable, independent of the run's generator.
#pragma once

#include <cstdint>

#include "engine/Random.h"
#include "kit/util/IZRRandom.h"

namespace ZRKit {

class ZRRandom final : public IZRRandom {
  public:
    explicit ZRRandom(std::uint64_t seed) : _random(seed) {}

    void Seed(std::uint64_t seed) { _random.Seed(seed); }
    // The next double of this generator, as a float.
    float Value() override { return static_cast<float>(_random.NextDouble()); }
    int Range(int min, int max) override { return _random.Range(min, max); }
    float Range(float min, float max) override { return _random.Range(min, max); }

    // The shared instance of the current run, seeded from the run's generator when first used
    // (so a seeded run stays repeatable). Lives as long as the engine.
    static ZRRandom& Default();

  private:
    engine::Random _random;
};

}  // namespace ZRKit
