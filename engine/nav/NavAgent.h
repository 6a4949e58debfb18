// An agent that walks its object over a NavMesh: give it a destination and it plans the
// straight path at once, then moves the object's local position along it at `speed` units per
// second of scaled time. It tells its owner when it starts, passes a corner, arrives, or finds
// the destination unreachable.
//
//   auto& agent = cat.AddComponent<NavAgent>();
//   agent.mesh = roomMesh;                       // shared, in the parent's local space
//   agent.onDestinationReached = [&] { ... };
//   agent.SetDestination({120, -80});
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavAgent : public Component {
  public:
    std::shared_ptr<const NavMesh> mesh;
    float speed = 90;  // units per second

    std::function<void()> onNavigationStarted;
    std::function<void()> onPointReached;  // a corner of the path (not the last) was passed
    std::function<void()> onDestinationReached;
    std::function<void()> onDestinationInvalid;

    // Plans a path from where the object stands to `destination`; on success the walk starts
    // and onNavigationStarted runs, otherwise onDestinationInvalid runs and it stands still.
    bool SetDestination(Vec2 destination);
    // Stops walking where it is; no notification.
    void Stop();
    bool IsMoving() const { return _next < _path.size(); }
    // The corner the agent walks to now (its own position when it stands).
    Vec2 NextPoint() const;
    // The planned corners, the start first (empty when it never walked).
    const std::vector<Vec2>& Path() const { return _path; }

    void Update() override;

  private:
    std::vector<Vec2> _path;
    std::size_t _next = 0;
};

}  // namespace engine
