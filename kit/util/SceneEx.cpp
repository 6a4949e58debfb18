/*
 * Queues each direct child for destruction; being deferred, this leaves the iterated list intact.
 */
#include "kit/util/SceneEx.h"

#include "engine/Engine.h"

namespace ZRKit {

void SceneEx::DestroyAllChildren(engine::GameObject& parent) {
    auto& engine = engine::Engine::Current();
    for (const auto& child : parent.children())
        engine.Destroy(*child);
}

}  // namespace ZRKit
