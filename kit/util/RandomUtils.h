// Random numbers from the run's one seedable generator (engine::Random::Global()), so that a
// run started with the same seed makes the same choices.
#pragma once

#include "kit/util/ZRRandom.h"

namespace ZRKit {

class RandomUtils {
  public:
    // A float in [0, 1].
    static float Value();
    // An int with min <= result < max; min when min >= max.
    static int Range(int min, int max);
    // A float with min <= result <= max; min when min >= max.
    static float Range(float min, float max);

    // A normally distributed float with mean (min + max) / 2 and standard deviation
    // (max - mean) / 3 (Marsaglia's polar method), clamped to [min, max].
    static float RandomGaussian(float min, float max);

    // Reseeds the run's generator with the device clock in milliseconds. Breaks the
    // repeatability of a seeded run; no game code calls it.
    static void UpdateSeed();
    // A new generator of its own, seeded from the run's generator.
    static ZRRandom GetRandom();
};

}  // namespace ZRKit
