/*
 * Queues scene loads and tracks which scenes can be searched. A load request only adds a pending
 * entry, whose status object is shared with the caller.
 */
#include "engine/SceneManager.h"

#include <stdexcept>

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder.
    _builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& address) {
    auto load = std::make_shared<SceneLoad>();
    load->address = address;
    _pending.push_back({address, load});
    return load;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    // A scene under construction comes first, so lookups made meanwhile prefer it to the active
    // one.
    if (_building) out.push_back(_building);
    if (_active && _active.get() != _building) out.push_back(_active.get());
    out.push_back(&_persistent);
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) throw std::logic_error("DontDestroyOnLoad needs a root object");
    if (object.scene() == &_persistent) return;
    // Ownership is unique, so the old scene must release the object before the persistent one
    // adopts it.
    auto owned = object.scene()->Release(object);
    _persistent.Adopt(std::move(owned));
}

}  // namespace engine
