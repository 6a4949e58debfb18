/*
 * Keeps a scene's root objects in order and moves their ownership in and out. Adopt takes an
 * object over and ties it to this scene, while Release gives it back to the caller, who may pass
 * it to another scene.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

GameObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<GameObject>(std::move(objectName));
    GameObject& ref = *object;
    Adopt(std::move(object));
    return ref;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, int index) {
    object->_parent = nullptr;
    object->SetScene(this);
    // A negative or too large index appends: with three roots, -1 and 7 both give 3, while 1
    // inserts before the second root.
    std::size_t at = index < 0 || static_cast<std::size_t>(index) > _roots.size()
                         ? _roots.size()
                         : static_cast<std::size_t>(index);
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it =
        std::find_if(_roots.begin(), _roots.end(), [&](auto& p) { return p.get() == &object; });
    // Null means the object is not a root here; a nested child is not found.
    if (it == _roots.end()) return nullptr;
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    // For "A/B/C" the root "A" is asked for "B/C". The first root of that name decides, even if a
    // later namesake holds the path.
    for (auto& r : _roots)
        if (r->name == head)
            return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

}  // namespace engine
