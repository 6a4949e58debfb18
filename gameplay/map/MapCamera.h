// The map camera as the cats' registry sees it: the cat manual's "go see" moves it onto a cat.
// The map (GameMapManager, through its view) answers through the port Context::Of<MapCamera>(),
// which the wiring connects; with nothing connected nothing moves.
#pragma once

namespace engine {
class GameObject;
}

namespace Game::Logics::Gameplay {

class MapCamera {
  public:
    virtual ~MapCamera() = default;
    // Moves the map camera onto `target` (a scene object on the map).
    virtual void TrackTarget(engine::GameObject& target) = 0;
};

}  // namespace Game::Logics::Gameplay
