/*
 * Serves random values from the one shared generator, so the order of calls decides what a
 * repeated run yields.
 */
#include "kit/util/RandomUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Random.h"
#include "kit/util/Utils.h"

namespace ZRKit {

float RandomUtils::Value() {
    return engine::Random::Global().Value();
}

int RandomUtils::Range(int min, int max) {
    return engine::Random::Global().Range(min, max);
}

float RandomUtils::Range(float min, float max) {
    return engine::Random::Global().Range(min, max);
}

float RandomUtils::RandomGaussian(float min, float max) {
    auto& random = engine::Random::Global();
    float u = 0, v = 0, s = 0;
    do {
        u = 2.0f * random.Value() - 1.0f;
        v = 2.0f * random.Value() - 1.0f;
        // Points outside the unit circle are redrawn, and so is the centre, where log(0) / 0 has
        // no usable value.
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    const float normal = u * std::sqrt(-2.0f * std::log(s) / s);
    const float mean = (min + max) / 2.0f;
    // For 0 to 6 the mean is 3 and sigma 1: both bounds lie three deviations out, so the clamp
    // rarely acts.
    const float sigma = (max - mean) / 3.0f;
    const float value = mean + normal * sigma;
    // std::clamp needs its bounds in order, so reversed arguments are swapped.
    return min <= max ? std::clamp(value, min, max) : std::clamp(value, max, min);
}

void RandomUtils::UpdateSeed() {
    engine::Random::Global().Seed(
        static_cast<std::uint64_t>(std::llround(Utils::GetNowSeconds() * 1000.0)));
}

ZRRandom RandomUtils::GetRandom() {
    return ZRRandom(engine::Random::Global().generator()());
}

}  // namespace ZRKit
