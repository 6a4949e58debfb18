#include "engine/pool/PoolManager.h"

#include "engine/Engine.h"

namespace engine {

PoolManager::PoolManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::Animate, HookOrder::Pools, [this](float) {
        for (auto& [name, pool] : pools_)
            pool->Step(engine_.time());
    });
}

PoolManager::~PoolManager() = default;

PoolManager& PoolManager::Get() {
    return Engine::Current().Service<PoolManager>();
}

ObjectPool& PoolManager::Pool(std::string_view name) {
    if (auto it = pools_.find(name); it != pools_.end() && it->second->root()) return *it->second;
    GameObject& root = engine_.CreateObject("Pool " + std::string(name));
    root.SetActive(false);
    engine_.scenes().DontDestroyOnLoad(root);
    auto pool = std::make_unique<ObjectPool>(std::string(name), root);
    ObjectPool& ref = *pool;
    pools_[std::string(name)] = std::move(pool);
    return ref;
}

ObjectPool* PoolManager::Find(std::string_view name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

}  // namespace engine
