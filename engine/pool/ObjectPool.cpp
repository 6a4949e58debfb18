#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

ObjectPool::ObjectPool(std::string name, GameObject& root) : name_(std::move(name)), root_(root) {}

void ObjectPool::Register(std::string key, Factory factory) {
    kinds_[std::move(key)].factory = std::move(factory);
}

bool ObjectPool::Has(std::string_view key) const {
    auto it = kinds_.find(key);
    return it != kinds_.end() && it->second.factory;
}

void ObjectPool::Forget() {
    std::erase_if(spawned_, [](const Spawned& s) { return !s.object; });
    for (auto& [key, kind] : kinds_)
        std::erase_if(kind.idle, [](const Ref<GameObject>& o) { return !o; });
}

std::vector<ObjectPool::Spawned>::iterator ObjectPool::FindSpawned(const GameObject& object) {
    return std::find_if(spawned_.begin(), spawned_.end(),
                        [&](const Spawned& s) { return s.object.Get() == &object; });
}

GameObject* ObjectPool::Build(Kind& kind, std::string_view key) {
    GameObject* root = root_.Get();
    if (!root) return nullptr;
    GameObject& made = kind.factory(*root);
    if (made.parent() != root) made.SetParent(root);
    made.SetActive(false);
    if (made.name.empty()) made.name = std::string(key);
    return &made;
}

GameObject* ObjectPool::Spawn(std::string_view key, GameObject& parent) {
    auto it = kinds_.find(key);
    if (it == kinds_.end() || !it->second.factory) {
        log::Warning("pool " + name_ + ": nothing is registered under \"" + std::string(key) +
                     "\"");
        return nullptr;
    }
    Forget();
    Kind& kind = it->second;
    GameObject* object = nullptr;
    if (!kind.idle.empty()) {
        object = kind.idle.back().Get();
        kind.idle.pop_back();
    } else {
        object = Build(kind, key);
    }
    if (!object) return nullptr;
    object->SetParent(&parent);
    object->SetActive(true);
    spawned_.push_back({Ref<GameObject>(object), it->first});
    return object;
}

void ObjectPool::Despawn(GameObject& object, float delay) {
    auto it = FindSpawned(object);
    if (it == spawned_.end()) {
        bool idle = object.parent() == root_.Get();
        if (!idle)
            log::Warning("pool " + name_ + ": " + object.Path() + " was not spawned by this pool");
        return;
    }
    if (delay > 0) {
        delayed_.push_back({Ref<GameObject>(object), Engine::Current().time() + delay});
        return;
    }
    std::erase_if(delayed_, [&](const Delayed& d) { return d.object.Get() == &object; });
    std::string key = it->key;
    spawned_.erase(it);
    object.SetActive(false);
    if (GameObject* root = root_.Get()) {
        object.SetParent(root);
        kinds_[key].idle.emplace_back(&object);
    } else {
        Engine::Current().Destroy(object);
    }
}

bool ObjectPool::IsSpawned(const GameObject& object) const {
    return std::any_of(spawned_.begin(), spawned_.end(),
                       [&](const Spawned& s) { return s.object.Get() == &object; });
}

std::size_t ObjectPool::Prewarm(std::string_view key, std::size_t count) {
    auto it = kinds_.find(key);
    if (it == kinds_.end() || !it->second.factory) {
        log::Warning("pool " + name_ + ": nothing is registered under \"" + std::string(key) +
                     "\"");
        return 0;
    }
    Forget();
    Kind& kind = it->second;
    while (kind.idle.size() < count) {
        GameObject* made = Build(kind, key);
        if (!made) break;
        kind.idle.emplace_back(made);
    }
    return kind.idle.size();
}

std::size_t ObjectPool::IdleCount(std::string_view key) const {
    auto it = kinds_.find(key);
    if (it == kinds_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                                  [](auto& o) { return o.Get() != nullptr; }));
}

std::size_t ObjectPool::SpawnedCount(std::string_view key) const {
    return static_cast<std::size_t>(std::count_if(
        spawned_.begin(), spawned_.end(), [&](auto& s) { return s.object.Get() && s.key == key; }));
}

void ObjectPool::Step(double time) {
    if (delayed_.empty()) return;
    std::vector<Ref<GameObject>> due;
    for (auto& d : delayed_)
        if (d.due <= time + 1e-9) due.push_back(d.object);
    std::erase_if(delayed_, [&](const Delayed& d) { return !d.object || d.due <= time + 1e-9; });
    for (auto& o : due)
        if (GameObject* object = o.Get()) Despawn(*object);
}

}  // namespace engine
