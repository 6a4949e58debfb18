// A pool of reusable scene objects, by key. Each key has a factory that builds a new object;
// Spawn hands out an idle one (or builds one), Despawn deactivates it and puts it back under
// the pool's root, which is inactive and survives scene loads.
//
//   ObjectPool& ui = PoolManager::Get().Pool("UI");
//   ui.Register("Toast", [](GameObject& parent) -> GameObject& { return BuildToast(parent); });
//   GameObject* toast = ui.Spawn("Toast", popupRoot);
//   ui.Despawn(*toast, 1.5f);
//
// A factory outlives scenes: let it hold Ref<T> handles, never references to scene objects.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

class ObjectPool {
  public:
    // Builds one new object as a child of `parent` and returns it.
    using Factory = std::function<GameObject&(GameObject& parent)>;

    ObjectPool(std::string name, GameObject& root);

    const std::string& name() const { return _name; }
    // The inactive object that holds the idle objects (null once the engine tore it down).
    GameObject* root() const { return _root.Get(); }

    // Sets the factory of `key` (replacing any earlier one; idle objects are kept).
    void Register(std::string key, Factory factory);
    bool Has(std::string_view key) const;

    // An object of `key`, active, as the last child of `parent`: an idle one when there is one,
    // else a new one. Null (logged) for a key without a factory.
    GameObject* Spawn(std::string_view key, GameObject& parent);
    // Returns `object` to the pool: deactivated and moved under the root, now or `delay`
    // seconds (scaled time) later. An object this pool did not spawn is left alone (logged).
    void Despawn(GameObject& object, float delay = 0);
    bool IsSpawned(const GameObject& object) const;
    // Builds idle objects of `key` until it has `count`; returns how many it has.
    std::size_t Prewarm(std::string_view key, std::size_t count);
    std::size_t IdleCount(std::string_view key) const;
    std::size_t SpawnedCount(std::string_view key) const;

    // Runs the delayed despawns that are due at `time` (scaled seconds since start-up).
    void Step(double time);

  private:
    struct Kind {
        Factory factory;
        std::vector<Ref<GameObject>> idle;
    };
    struct Spawned {
        Ref<GameObject> object;
        std::string key;
    };
    struct Delayed {
        Ref<GameObject> object;
        double due;
    };

    GameObject* Build(Kind& kind, std::string_view key);
    void Forget();
    std::vector<Spawned>::iterator FindSpawned(const GameObject& object);

    std::string _name;
    Ref<GameObject> _root;
    std::map<std::string, Kind, std::less<>> _kinds;
    std::vector<Spawned> _spawned;
    std::vector<Delayed> _delayed;
};

}  // namespace engine
