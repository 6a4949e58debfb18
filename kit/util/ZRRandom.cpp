#include "kit/util/ZRRandom.h"

#include <optional>

#include "engine/Engine.h"

namespace ZRKit {

namespace {

// Holds the run's default instance as an engine service, so each run starts afresh.
struct DefaultZRRandom {
    explicit DefaultZRRandom(engine::Engine& engine) : random(engine.random().generator()()) {}
    ZRRandom random;
};

}  // namespace

ZRRandom& ZRRandom::Default() {
    if (engine::Engine::HasCurrent())
        return engine::Engine::Current().Service<DefaultZRRandom>().random;
    static ZRRandom fallback(0);
    return fallback;
}

}  // namespace ZRKit
