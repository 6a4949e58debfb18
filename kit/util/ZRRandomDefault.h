// The run's one seedable generator (engine::Random::Global()) seen as an IZRRandom.
#pragma once

#include "engine/Random.h"
#include "kit/util/IZRRandom.h"

namespace ZRKit {

class ZRRandomDefault final : public IZRRandom {
  public:
    float Value() override { return engine::Random::Global().Value(); }
    int Range(int min, int max) override { return engine::Random::Global().Range(min, max); }
    float Range(float min, float max) override { return engine::Random::Global().Range(min, max); }
};

}  // namespace ZRKit
