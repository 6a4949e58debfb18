/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and where each one
 * lies in world space. A change of activity or parent ends in RefreshActive, which walks down the
 * subtree and tells components through Awake, OnEnable and OnDisable. Geometry goes the other way:
 * scale, size and position are computed by climbing to the root on each call, with nothing cached.
 * Parents own children through unique_ptr, so a move first takes the object out of its old list,
 * then puts it in the new one.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// Runs one engine hook of a component; an exception is logged, as the engine does for
// every callback, so one faulty component cannot stop the frame.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const ContentError&) {
        throw;  // bad content stops start-up with its message
    } catch (const std::exception& e) {
        log::Exception(e);
    }
}
}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Left to the members' own order, _components would go first. Clearing here destroys the
    // descendants while this object's components still exist.
    _children.clear();
    _components.clear();
}

// On an inactive object, or while waking is suspended, the component is only registered;
// RefreshActive can wake it later.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    Engine::Current().Register(c);
    if (_activeInHierarchy && !Engine::Current().wakingSuspended()) {
        // Set before the call, so that an Awake which changes the object's activity cannot lead to
        // a second Awake.
        c._awoken = true;
        Engine::Current().Relist(c);
        Guarded([&] { c.Awake(); });
        // Tested after Awake, because Awake may have disabled the component, deactivated the
        // object or asked for destruction.
        if (c._enabled && !c._enableNotified && _activeInHierarchy && !c._destroyRequested) {
            c._enableNotified = true;
            Guarded([&] { c.OnEnable(); });
        }
    }
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

// Stops when the combined state is unchanged, since the children depend on nothing else from
// above. For example, setting _activeSelf under an inactive parent changes no component.
void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    bool wake = now && engine && !engine->wakingSuspended();
    // Indexed, with the size read again each round: a callback may add components, and growth of
    // the vector would invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (engine) engine->Relist(c);
        if (c._destroyRequested) continue;
        if (now) {
            if (!wake) continue;
            if (!c._awoken) {
                c._awoken = true;
                engine->Relist(c);
                Guarded([&] { c.Awake(); });
            }
            if (c._enabled && !c._enableNotified && _activeInHierarchy) {
                c._enableNotified = true;
                Guarded([&] { c.OnEnable(); });
            }
        } else if (c._enableNotified) {
            // OnDisable goes only to components that had OnEnable, so the two calls stay paired.
            c._enableNotified = false;
            Guarded([&] { c.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActive(_activeInHierarchy);
}

GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject& ref = *child;
    child->_parent = this;
    child->SetScene(_scene);
    // Copied directly, without RefreshActive: a new child has no components to notify.
    child->_activeInHierarchy = _activeInHierarchy;
    _children.push_back(std::move(child));
    return ref;
}

void GameObject::SetScene(Scene* scene) {
    _scene = scene;
    for (auto& c : _children)
        c->SetScene(scene);
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](auto& p) { return p.get() == this; });
        auto owned = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return owned;
    }
    if (_scene) return _scene->Release(*this);
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, int index) {
    // Climbs from the new parent to its root; meeting this object, even as newParent itself, would
    // close a loop of owners.
    for (GameObject* p = newParent; p; p = p->_parent)
        if (p == this) throw std::logic_error("SetParent: an object cannot go under itself");
    Scene* targetScene = newParent ? newParent->_scene : _scene;
    auto owned = DetachFromParent();
    if (!owned) throw std::logic_error("SetParent: object " + name + " has no owner");
    if (newParent) {
        auto& kids = newParent->_children;
        // Measured after the detach, so within the same parent the index counts the siblings
        // without this object. Moving A in A, B, C to index 1 gives B, A, C. A negative or too
        // large index means last.
        std::size_t at = index < 0 || static_cast<std::size_t>(index) > kids.size()
                             ? kids.size()
                             : static_cast<std::size_t>(index);
        owned->_parent = newParent;
        owned->SetScene(targetScene);
        kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
        RefreshActive(newParent->_activeInHierarchy);
    } else {
        targetScene->Adopt(std::move(owned), index);
        // A root has no parent to hold it inactive, so its own flag decides alone.
        RefreshActive(true);
    }
}

int GameObject::siblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    auto owned = std::move(*it);
    list.erase(it);
    // The index refers to the list after removal, as in SetParent.
    std::size_t at = index < 0 || static_cast<std::size_t>(index) > list.size()
                         ? list.size()
                         : static_cast<std::size_t>(index);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

// Follows the first child of each name and does not go back: if the first "a" has no "b", "a/b"
// gives null even when a second "a" has one. Empty parts are skipped, so "/a//b" equals "a/b" and
// an empty path returns this object. Inactive children are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : at->_children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Begins with the root's name, while Find starts below the object it is called on.
std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = transform.localScale;
    if (_parent) {
        Vec3 p = _parent->LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Vec2 GameObject::RectSize() const {
    Vec2 s = rect.size;
    // Climbs only when an axis stretches. With anchors 0 and 1, a parent width of 800 and size.x
    // of -20, the width is 780; an axis with equal anchors adds zero.
    if (_parent && (rect.stretchesX() || rect.stretchesY())) {
        Vec2 ps = _parent->RectSize();
        s.x += ps.x * (rect.anchorMax.x - rect.anchorMin.x);
        s.y += ps.y * (rect.anchorMax.y - rect.anchorMin.y);
    }
    return s;
}

Vec2 GameObject::AnchorOffset() const {
    if (!_parent) return {};
    const RectData& p = _parent->rect;
    // The pivot picks the point between the anchors. With both anchors at 1, a parent pivot of 0.5
    // and a parent width of 800, the offset is (1 - 0.5) * 800 = 400.
    float ax = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    float ay = rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y;
    // The result would be zero anyway; returning here saves the climb through RectSize.
    if (ax == p.pivot.x && ay == p.pivot.y) return {};
    Vec2 ps = _parent->RectSize();
    return {(ax - p.pivot.x) * ps.x, (ay - p.pivot.y) * ps.y};
}

// The offset from the anchors is in the parent's unscaled units, so it is added before scaling.
// Parent at 100 with scale 2, local 10 and offset 5 give 100 + 15 * 2 = 130. For a root the
// anchors play no part.
void GameObject::WorldPositionAndScale(Vec3& world, Vec3& scale) const {
    const Vec3& s = transform.localScale;
    if (!_parent) {
        world = transform.localPosition;
        scale = s;
        return;
    }
    Vec3 pw, ps;
    _parent->WorldPositionAndScale(pw, ps);
    Vec2 a = AnchorOffset();
    Vec3 lp = transform.localPosition + Vec3{a.x, a.y, 0};
    world = pw + Vec3{lp.x * ps.x, lp.y * ps.y, lp.z * ps.z};
    scale = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
}

Vec3 GameObject::WorldPosition() const {
    // The parents' positions and scales in one climb (asking each parent for its scale on the
    // way up climbed the rest of the chain again at every level).
    if (!_parent) return transform.localPosition;
    Vec3 pw, ps;
    _parent->WorldPositionAndScale(pw, ps);
    Vec2 a = AnchorOffset();
    Vec3 lp = transform.localPosition + Vec3{a.x, a.y, 0};
    return pw + Vec3{lp.x * ps.x, lp.y * ps.y, lp.z * ps.z};
}

// Inverts WorldPosition: from world 130, (130 - 100) / 2 - 5 gives local 10 again.
void GameObject::SetWorldPosition(Vec3 world) {
    if (!_parent) {
        transform.localPosition = world;
        return;
    }
    Vec3 pw, ps;
    _parent->WorldPositionAndScale(pw, ps);
    Vec3 d = world - pw;
    // A parent scale of zero has no inverse; the quotient becomes 0, which keeps infinities and
    // NaN out of localPosition.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    Vec2 a = AnchorOffset();
    transform.localPosition = {div(d.x, ps.x) - a.x, div(d.y, ps.y) - a.y, div(d.z, ps.z)};
}

}  // namespace engine
