// The engine service that owns the object pools by name ("UI", ...). Their roots live in the
// persistent scene, so idle objects survive scene loads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PhaseHook.h"
#include "engine/pool/ObjectPool.h"

namespace engine {

class Engine;

class PoolManager {
  public:
    explicit PoolManager(Engine& engine);
    ~PoolManager();
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The current engine's pools.
    static PoolManager& Get();

    // The pool `name`, made on first use with an inactive root object "Pool <name>".
    ObjectPool& Pool(std::string_view name);
    // The pool `name` if it was made, else null.
    ObjectPool* Find(std::string_view name);

  private:
    Engine& _engine;
    PhaseHook _hook;
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> _pools;
};

}  // namespace engine
