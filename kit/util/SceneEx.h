// Scene-object shortcuts.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace ZRKit {

class SceneEx {
  public:
    // Destroys every child of `parent` at the end of this frame (deferred destroy; the children
    // still read as present until then).
    static void DestroyAllChildren(engine::GameObject& parent);

    // The component of type T on the descendant of `parent` at `path` ("/"-separated child
    // names), or null when there is no such object or it has no T.
    template <class T>
    static T* FindComponent(const engine::GameObject& parent, std::string_view path) {
        engine::GameObject* target = parent.Find(path);
        return target ? target->GetComponent<T>() : nullptr;
    }
};

}  // namespace ZRKit
