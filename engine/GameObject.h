// A node of the scene: a name, a tag, an active flag, a transform (and a rectangle for UI
// elements), ordered children that it owns and components that it owns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec.h"

namespace engine {

class Scene;
class Engine;

struct Transform {
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise
};

// The rectangle of a UI element, in canvas units, around its pivot (0..1 in each axis, y up:
// (0, 0) is the bottom-left corner). Anchors are points of the parent's rectangle ((0, 0) its
// bottom-left, (1, 1) its top-right): transform.localPosition is the pivot's offset from the
// anchors' reference point, and when the anchors are apart the element stretches with the
// parent and `size` is added to the anchors' span. The defaults (centred pivot and anchors)
// make localPosition the offset from the parent's centre.
struct RectData {
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    bool stretchesX() const { return anchorMin.x != anchorMax.x; }
    bool stretchesY() const { return anchorMin.y != anchorMax.y; }
};

class GameObject : public Tracked {
  public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;
    RectData rect;
    // Set by the UI's layout pass on the branches that hold a layout component (not for game
    // code).
    std::uint64_t layoutStamp = 0;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Activates or deactivates this object; its subtree's components get OnEnable/OnDisable.
    void SetActive(bool value);

    // True once Destroy was called; the object is removed at the end of the frame.
    bool destroyRequested() const { return _destroyRequested; }

    GameObject* parent() const { return _parent; }
    Scene* scene() const { return _scene; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    std::size_t childCount() const { return _children.size(); }
    GameObject& child(std::size_t index) const { return *_children.at(index); }

    // Creates a child at the end of the children.
    GameObject& AddChild(std::string childName);
    // Moves this object under `newParent` (null: a root of the same scene) at `index` (-1: last).
    void SetParent(GameObject* newParent, int index = -1);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // The descendant at a "/"-separated path of child names, or null.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string Path() const;

    // World position: the parents' positions and scales applied (rotation is ignored by layout).
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 LossyScale() const;
    // The rectangle's size: rect.size, plus the parent's size times the anchors' span on an
    // axis where the anchors are apart.
    Vec2 RectSize() const;
    // The anchors' reference point relative to the parent's pivot, in the parent's unscaled
    // units (zero with the default anchors and pivots, and for roots).
    Vec2 AnchorOffset() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*owned)._hasUpdate = DeclaresUpdate<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // The first component of each UI role (indexed by Component::UiRole; null where none), as
    // GetComponent would find them, in one pass.
    std::array<Component*, Component::kUiRoles> UiParts() const {
        std::array<Component*, Component::kUiRoles> parts{};
        for (auto& c : _components)
            if (Component*& slot = parts[static_cast<std::size_t>(c->uiRole())];
                !slot && !c->_destroyRequested)
                slot = c.get();
        return parts;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyRequested) return t;
        return nullptr;
    }

    // This object's component of type T, else the first in its descendants (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : _children)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyRequested) out.push_back(t);
        for (auto& c : _children)
            c->GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void SetScene(Scene* scene);
    void RefreshActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromParent();
    // WorldPosition() and LossyScale() together.
    void WorldPositionAndScale(Vec3& world, Vec3& scale) const;

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
