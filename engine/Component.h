// Base of every behaviour attached to a GameObject. The engine calls the hooks below in one
// documented order (see Engine.h): Awake when created in an active object (or on first
// activation), OnEnable/OnDisable as it becomes active or not, Start before its first Update,
// Update every frame while active and enabled, OnDestroy at the end of the frame it was
// destroyed in.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class ILayoutController;
struct Transform;

class Component : public Tracked {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    // Enables or disables this component alone; OnEnable/OnDisable follow when its object is
    // active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts `routine` on this component: it runs at once up to its first wait and then resumes
    // on later frames. It stops when finished, by StopRoutine, or when this component is
    // destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Engine hooks. Overrides need not call the base versions (they are empty). Update goes
    // only to components whose class overrides it (see DeclaresUpdate).
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // What the UI looks for on every object it draws, hit-tests or lays out, every frame: a
    // component of these kinds says so itself (see GameObject::UiParts) instead of being found
    // by a dynamic_cast per component and kind.
    enum class UiRole : std::uint8_t {
        None,
        Canvas,
        CanvasGroup,
        Graphic,
        RectMask,
        LayoutElement
    };
    static constexpr std::size_t kUiRoles = 6;
    virtual UiRole uiRole() const { return UiRole::None; }
    // Likewise the layout pass, on every object of a branch that holds a layout component:
    // the component's layout interface (LayoutComponent), else null.
    virtual ILayoutController* layoutController() { return nullptr; }

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* _owner = nullptr;
    std::uint64_t _sequence = 0;  // creation order, set by the engine
    bool _hasUpdate = true;       // set by AddComponent from DeclaresUpdate
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;  // OnEnable was called and OnDisable not yet
    bool _destroyRequested = false;
    std::size_t _registryIndex = 0;
};

// True when T (or a base between it and Component) overrides Update; the engine calls Update
// only on those. An override it cannot see (private, or among overloads) counts as one.
template <class T>
constexpr bool DeclaresUpdate() {
    return !requires {
        { &T::Update } -> std::same_as<void (Component::*)()>;
    };
}

}  // namespace engine
