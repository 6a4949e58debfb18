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
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().Register(c);
    if (activeInHierarchy_ && !Engine::Current().wakingSuspended()) {
        c.awoken_ = true;
        Guarded([&] { c.Awake(); });
        if (c.enabled_ && !c.enableNotified_ && activeInHierarchy_ && !c.destroyRequested_) {
            c.enableNotified_ = true;
            Guarded([&] { c.OnEnable(); });
        }
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    bool wake = now && Engine::HasCurrent() && !Engine::Current().wakingSuspended();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyRequested_) continue;
        if (now) {
            if (!wake) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                Guarded([&] { c.Awake(); });
            }
            if (c.enabled_ && !c.enableNotified_ && activeInHierarchy_) {
                c.enableNotified_ = true;
                Guarded([&] { c.OnEnable(); });
            }
        } else if (c.enableNotified_) {
            c.enableNotified_ = false;
            Guarded([&] { c.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActive(activeInHierarchy_);
}

GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject& ref = *child;
    child->parent_ = this;
    child->SetScene(scene_);
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetScene(scene);
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](auto& p) { return p.get() == this; });
        auto owned = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return owned;
    }
    if (scene_) return scene_->Release(*this);
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, int index) {
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SetParent: an object cannot go under itself");
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    auto owned = DetachFromParent();
    if (!owned) throw std::logic_error("SetParent: object " + name + " has no owner");
    if (newParent) {
        auto& kids = newParent->children_;
        std::size_t at = index < 0 || static_cast<std::size_t>(index) > kids.size()
                             ? kids.size()
                             : static_cast<std::size_t>(index);
        owned->parent_ = newParent;
        owned->SetScene(targetScene);
        kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
        RefreshActive(newParent->activeInHierarchy_);
    } else {
        targetScene->Adopt(std::move(owned), index);
        RefreshActive(true);
    }
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    auto owned = std::move(*it);
    list.erase(it);
    std::size_t at = index < 0 || static_cast<std::size_t>(index) > list.size()
                         ? list.size()
                         : static_cast<std::size_t>(index);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = transform.localScale;
    if (parent_) {
        Vec3 p = parent_->LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Vec2 GameObject::RectSize() const {
    Vec2 s = rect.size;
    if (parent_ && (rect.stretchesX() || rect.stretchesY())) {
        Vec2 ps = parent_->RectSize();
        s.x += ps.x * (rect.anchorMax.x - rect.anchorMin.x);
        s.y += ps.y * (rect.anchorMax.y - rect.anchorMin.y);
    }
    return s;
}

Vec2 GameObject::AnchorOffset() const {
    if (!parent_) return {};
    const RectData& p = parent_->rect;
    float ax = rect.anchorMin.x + (rect.anchorMax.x - rect.anchorMin.x) * rect.pivot.x;
    float ay = rect.anchorMin.y + (rect.anchorMax.y - rect.anchorMin.y) * rect.pivot.y;
    if (ax == p.pivot.x && ay == p.pivot.y) return {};
    Vec2 ps = parent_->RectSize();
    return {(ax - p.pivot.x) * ps.x, (ay - p.pivot.y) * ps.y};
}

Vec3 GameObject::WorldPosition() const {
    if (!parent_) return transform.localPosition;
    Vec3 ps = parent_->LossyScale();
    Vec2 a = AnchorOffset();
    Vec3 lp = transform.localPosition + Vec3{a.x, a.y, 0};
    return parent_->WorldPosition() + Vec3{lp.x * ps.x, lp.y * ps.y, lp.z * ps.z};
}

void GameObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        transform.localPosition = world;
        return;
    }
    Vec3 ps = parent_->LossyScale();
    Vec3 d = world - parent_->WorldPosition();
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    Vec2 a = AnchorOffset();
    transform.localPosition = {div(d.x, ps.x) - a.x, div(d.y, ps.y) - a.y, div(d.z, ps.z)};
}

}  // namespace engine
