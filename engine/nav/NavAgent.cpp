/*
 * Walks an object along corners planned by the mesh. SetDestination fills the path and Update
 * spends each frame's distance on it. The index of the next corner is the whole walking state: at
 * the path's end, the agent stands.
 */
#include "engine/nav/NavAgent.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

bool NavAgent::SetDestination(Vec2 destination) {
    Vec2 here = transform().localPosition.xy();
    if (!mesh || !mesh->FindPath(here, destination, _path)) {
        _path.clear();
        _next = 0;
        if (onDestinationInvalid) onDestinationInvalid();
        return false;
    }
    // Corner 0 is the start itself, so a longer path begins at corner 1.
    _next = _path.size() > 1 ? 1 : 0;
    if (onNavigationStarted) onNavigationStarted();
    return true;
}

void NavAgent::Stop() {
    _next = _path.size();
}

Vec2 NavAgent::NextPoint() const {
    return IsMoving() ? _path[_next] : transform().localPosition.xy();
}

void NavAgent::Update() {
    if (!IsMoving()) return;
    float budget = speed * Time::deltaTime();
    Vec3& pos = transform().localPosition;
    // Distance left over at a corner carries into the next leg: with 9 units and a corner 4 away,
    // 5 remain.
    while (IsMoving() && budget > 0) {
        Vec2 to = _path[_next] - pos.xy();
        float dist = to.Length();
        if (dist > budget) {
            Vec2 step = to * (budget / dist);
            pos.x += step.x;
            pos.y += step.y;
            return;
        }
        pos.x = _path[_next].x;
        pos.y = _path[_next].y;
        budget -= dist;
        ++_next;
        if (!IsMoving()) {
            if (onDestinationReached) onDestinationReached();
        } else if (onPointReached) {
            onPointReached();
        }
    }
}

}  // namespace engine
