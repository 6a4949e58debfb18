#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() {
    if (Engine::HasCurrent()) {
        Engine::Current().StopRoutines(*this);
        Engine::Current().Unregister(*this);
    }
}

Transform& Component::transform() const { return owner_->transform; }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_->activeInHierarchy() || !awoken_) return;
    if (value && !enableNotified_) {
        enableNotified_ = true;
        OnEnable();
    } else if (!value && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().StopRoutine(handle); }

void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }

}  // namespace engine
