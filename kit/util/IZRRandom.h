// A source of random numbers that game code can be handed (the run's generator or one of its
// own).
#pragma once

namespace ZRKit {

class IZRRandom {
  public:
    virtual ~IZRRandom() = default;
    // A float in [0, 1].
    virtual float Value() = 0;
    // An int with min <= result < max; min when min >= max.
    virtual int Range(int min, int max) = 0;
    // A float with min <= result <= max; min when min >= max.
    virtual float Range(float min, float max) = 0;
};

}  // namespace ZRKit
