#include "engine/SceneManager.h"

#include <stdexcept>

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& address) {
    auto load = std::make_shared<SceneLoad>();
    load->address = address;
    pending_.push_back({address, load});
    return load;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    if (building_) out.push_back(building_);
    if (active_ && active_.get() != building_) out.push_back(active_.get());
    out.push_back(&persistent_);
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.parent()) throw std::logic_error("DontDestroyOnLoad needs a root object");
    if (object.scene() == &persistent_) return;
    auto owned = object.scene()->Release(object);
    persistent_.Adopt(std::move(owned));
}

}  // namespace engine
