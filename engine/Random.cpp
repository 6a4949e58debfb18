/*
 * Decides at each call whether the engine's generator or the fallback serves.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

Random& Random::Global() {
    static Random fallback(0);
    return Engine::HasCurrent() ? Engine::Current().random() : fallback;
}

}  // namespace engine
