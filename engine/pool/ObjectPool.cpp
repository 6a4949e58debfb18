/*
 * Moves objects between a list of idle ones per key and one list of spawned ones, with a third
 * list for despawns that wait for their time. The lists hold Ref handles, because a scene load or
 * another owner may destroy an object while the pool still lists it; such handles read as null and
 * are swept out or skipped. Spawn takes from idle or builds, Despawn puts back, and Step must be
 * called regularly for delayed despawns to happen.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

ObjectPool::ObjectPool(std::string name, GameObject& root) : _name(std::move(name)), _root(root) {}

void ObjectPool::Register(std::string key, Factory factory) {
    _kinds[std::move(key)].factory = std::move(factory);
}

bool ObjectPool::Has(std::string_view key) const {
    auto it = _kinds.find(key);
    return it != _kinds.end() && it->second.factory;
}

// Drops handles to destroyed objects. Spawn and Prewarm call it first, so the idle entries they
// then take or count are live.
void ObjectPool::Forget() {
    std::erase_if(_spawned, [](const Spawned& s) { return !s.object; });
    for (auto& [key, kind] : _kinds)
        std::erase_if(kind.idle, [](const Ref<GameObject>& o) { return !o; });
}

std::vector<ObjectPool::Spawned>::iterator ObjectPool::FindSpawned(const GameObject& object) {
    return std::find_if(_spawned.begin(), _spawned.end(),
                        [&](const Spawned& s) { return s.object.Get() == &object; });
}

GameObject* ObjectPool::Build(Kind& kind, std::string_view key) {
    GameObject* root = _root.Get();
    if (!root) return nullptr;
    GameObject& made = kind.factory(*root);
    // A factory may have attached the object elsewhere; idle objects must sit under the root,
    // since Despawn recognises them by that parent.
    if (made.parent() != root) made.SetParent(root);
    made.SetActive(false);
    if (made.name.empty()) made.name = std::string(key);
    return &made;
}

GameObject* ObjectPool::Spawn(std::string_view key, GameObject& parent) {
    auto it = _kinds.find(key);
    if (it == _kinds.end() || !it->second.factory) {
        log::Warning("pool " + _name + ": nothing is registered under \"" + std::string(key) +
                     "\"");
        return nullptr;
    }
    Forget();
    Kind& kind = it->second;
    GameObject* object = nullptr;
    // The object returned last is reused first. It comes back as it was left: only its parent and
    // active state are set here, so the caller resets the rest.
    if (!kind.idle.empty()) {
        object = kind.idle.back().Get();
        kind.idle.pop_back();
    } else {
        object = Build(kind, key);
    }
    if (!object) return nullptr;
    // Moved before it is activated, so it wakes under its new parent and not under the inactive
    // root.
    object->SetParent(&parent);
    object->SetActive(true);
    _spawned.push_back({Ref<GameObject>(object), it->first});
    return object;
}

void ObjectPool::Despawn(GameObject& object, float delay) {
    auto it = FindSpawned(object);
    if (it == _spawned.end()) {
        // A second Despawn of an object already back under the root is harmless and passes without
        // a warning.
        bool idle = object.parent() == _root.Get();
        if (!idle)
            log::Warning("pool " + _name + ": " + object.Path() + " was not spawned by this pool");
        return;
    }
    // The object stays spawned and active while it waits. Several waits may be queued for it; the
    // earliest one due returns it.
    if (delay > 0) {
        _delayed.push_back({Ref<GameObject>(object), Engine::Current().time() + delay});
        return;
    }
    // Cancels waits still queued for this object. Otherwise an old one could despawn it after it
    // had been spawned again for another use.
    std::erase_if(_delayed, [&](const Delayed& d) { return d.object.Get() == &object; });
    // Copied, because the entry that holds the key is erased on the next line.
    std::string key = it->key;
    _spawned.erase(it);
    object.SetActive(false);
    if (GameObject* root = _root.Get()) {
        object.SetParent(root);
        _kinds[key].idle.emplace_back(&object);
    } else {
        // With the root gone there is nowhere to keep idle objects, so this one is destroyed.
        Engine::Current().Destroy(object);
    }
}

bool ObjectPool::IsSpawned(const GameObject& object) const {
    return std::any_of(_spawned.begin(), _spawned.end(),
                       [&](const Spawned& s) { return s.object.Get() == &object; });
}

std::size_t ObjectPool::Prewarm(std::string_view key, std::size_t count) {
    auto it = _kinds.find(key);
    if (it == _kinds.end() || !it->second.factory) {
        log::Warning("pool " + _name + ": nothing is registered under \"" + std::string(key) +
                     "\"");
        return 0;
    }
    Forget();
    Kind& kind = it->second;
    // Counts idle objects, not spawned ones: with 2 idle and a `count` of 5 it builds 3, and with
    // 7 idle it builds none and 7 is returned. The break ends the loop when the root is gone and
    // Build can't add any.
    while (kind.idle.size() < count) {
        GameObject* made = Build(kind, key);
        if (!made) break;
        kind.idle.emplace_back(made);
    }
    return kind.idle.size();
}

std::size_t ObjectPool::IdleCount(std::string_view key) const {
    auto it = _kinds.find(key);
    if (it == _kinds.end()) return 0;
    // A const method can't call Forget, so dead handles are skipped while counting.
    return static_cast<std::size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                                  [](auto& o) { return o.Get() != nullptr; }));
}

std::size_t ObjectPool::SpawnedCount(std::string_view key) const {
    return static_cast<std::size_t>(std::count_if(
        _spawned.begin(), _spawned.end(), [&](auto& s) { return s.object.Get() && s.key == key; }));
}

void ObjectPool::Step(double time) {
    if (_delayed.empty()) return;
    // Collected first, because Despawn erases from _delayed and would upset a loop over it. The
    // small tolerance lets a wait whose sum was rounded up still run on time. An object queued
    // twice is returned by the first entry, and the second finds it already idle.
    std::vector<Ref<GameObject>> due;
    for (auto& d : _delayed)
        if (d.due <= time + 1e-9) due.push_back(d.object);
    std::erase_if(_delayed, [&](const Delayed& d) { return !d.object || d.due <= time + 1e-9; });
    for (auto& o : due)
        if (GameObject* object = o.Get()) Despawn(*object);
}

}  // namespace engine
