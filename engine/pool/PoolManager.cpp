/*
 * Creates named pools on demand and steps them all once per Animate phase with the engine's scaled
 * time, which is what carries out their delayed despawns. Each pool gets an inactive root object
 * of its own, kept across scene loads.
 */
#include "engine/pool/PoolManager.h"

#include "engine/Engine.h"

namespace engine {

PoolManager::PoolManager(Engine& engine) : _engine(engine) {
    _hook = _engine.AddPhaseHook(FramePhase::Animate, HookOrder::Pools, [this](float) {
        for (auto& [name, pool] : _pools)
            pool->Step(_engine.time());
    });
}

PoolManager::~PoolManager() = default;

PoolManager& PoolManager::Get() {
    return Engine::Current().Service<PoolManager>();
}

ObjectPool& PoolManager::Pool(std::string_view name) {
    // A pool whose root was torn down is replaced by an empty one. Its factories go with it, so
    // they must be registered again and earlier references to it dropped.
    if (auto it = _pools.find(name); it != _pools.end() && it->second->root()) return *it->second;
    GameObject& root = _engine.CreateObject("Pool " + std::string(name));
    root.SetActive(false);
    _engine.scenes().DontDestroyOnLoad(root);
    auto pool = std::make_unique<ObjectPool>(std::string(name), root);
    ObjectPool& ref = *pool;
    _pools[std::string(name)] = std::move(pool);
    return ref;
}

ObjectPool* PoolManager::Find(std::string_view name) {
    auto it = _pools.find(name);
    return it == _pools.end() ? nullptr : it->second.get();
}

}  // namespace engine
