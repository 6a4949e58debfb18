// The tutorial's targets in one game: every guide marker from its first activation to its
// destruction, in registration order. One per engine, so the screens mark their objects without
// knowing the tutorial, and the tutorial finds them by key (objects made later, a popup opened
// by a step, join when they first become active; one hidden again stays known).
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "global/GuideMarker.h"

namespace engine {
class Engine;
}  // namespace engine

namespace Game::Logics::Global {

class GuideTargetRegistry {
  public:
    explicit GuideTargetRegistry(engine::Engine&) {}

    // The current engine's registry.
    static GuideTargetRegistry& Current();

    void Register(GuideMarker& marker);
    void Unregister(GuideMarker& marker);
    // Every live marker, in registration order.
    std::vector<GuideMarker*> Markers() const;
    // The first live marker whose key is `key` (ordinal comparison), or null.
    GuideMarker* Find(const std::string& key) const;

  private:
    std::vector<engine::Ref<GuideMarker>> _markers;
};

}  // namespace Game::Logics::Global
