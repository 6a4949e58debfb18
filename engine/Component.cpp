/*
 * Turns calls on a component into changes to the current engine's lists and routines, and sends
 * OnEnable or OnDisable when its own enabled flag flips.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() {
    // Current() throws when no engine is current, and an exception leaving a destructor would end
    // the program.
    if (Engine::HasCurrent()) {
        Engine::Current().StopRoutines(*this);
        Engine::Current().Unregister(*this);
    }
}

Transform& Component::transform() const {
    return _owner->transform;
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (_owner) Engine::Current().Relist(*this);
    if (!_owner->activeInHierarchy() || !_awoken) return;
    // The flag changes before the hook runs, so a hook that calls SetEnabled again still gets
    // strictly alternating calls.
    if (value && !_enableNotified) {
        _enableNotified = true;
        OnEnable();
    } else if (!value && _enableNotified) {
        _enableNotified = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _owner && _owner->activeInHierarchy() && !_destroyRequested;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().StopRoutines(*this);
}

}  // namespace engine
