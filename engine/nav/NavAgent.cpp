#include "engine/nav/NavAgent.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

bool NavAgent::SetDestination(Vec2 destination) {
    Vec2 here = transform().localPosition.xy();
    if (!mesh || !mesh->FindPath(here, destination, path_)) {
        path_.clear();
        next_ = 0;
        if (onDestinationInvalid) onDestinationInvalid();
        return false;
    }
    next_ = path_.size() > 1 ? 1 : 0;
    if (onNavigationStarted) onNavigationStarted();
    return true;
}

void NavAgent::Stop() {
    next_ = path_.size();
}

Vec2 NavAgent::NextPoint() const {
    return IsMoving() ? path_[next_] : transform().localPosition.xy();
}

void NavAgent::Update() {
    if (!IsMoving()) return;
    float budget = speed * Time::deltaTime();
    Vec3& pos = transform().localPosition;
    while (IsMoving() && budget > 0) {
        Vec2 to = path_[next_] - pos.xy();
        float dist = to.Length();
        if (dist > budget) {
            Vec2 step = to * (budget / dist);
            pos.x += step.x;
            pos.y += step.y;
            return;
        }
        pos.x = path_[next_].x;
        pos.y = path_[next_].y;
        budget -= dist;
        ++next_;
        if (!IsMoving()) {
            if (onDestinationReached) onDestinationReached();
        } else if (onPointReached) {
            onPointReached();
        }
    }
}

}  // namespace engine
