/*
 * Draws bounded numbers from one generator state that each draw advances, so an added or dropped
 * draw shifts the later results.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {
namespace {

__extension__ using Wide = unsigned __int128;  // a 64 x 64-bit product

}  // namespace

double Random::NextDouble() {
    if (_algorithm == DrawAlgorithm::Legacy)
        return std::uniform_real_distribution<double>(0.0, 1.0)(_gen);
    return static_cast<double>(_gen() >> 11) * 0x1.0p-53;
}

int Random::Range(int min, int max) {
    if (min >= max) return min;
    if (_algorithm == DrawAlgorithm::Legacy)
        return std::uniform_int_distribution<int>(min, max - 1)(_gen);
    // Widened before subtracting, since max - min can overflow int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    Wide product = static_cast<Wide>(_gen()) * span;
    auto low = static_cast<std::uint64_t>(product);
    // The threshold is always below span, so a low word of at least span skips the costly modulo.
    if (low < span) {
        const std::uint64_t threshold = (0 - span) % span;  // 2^64 mod span
        while (low < threshold) {
            product = static_cast<Wide>(_gen()) * span;
            low = static_cast<std::uint64_t>(product);
        }
    }
    // With min 1 and span 6, word 2^63 + 1 gives high word 3, so 4.
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(product >> 64));
}

Random& Random::Global() {
    static Random fallback(0);
    return Engine::HasCurrent() ? Engine::Current().random() : fallback;
}

}  // namespace engine
