// The floor the cats of a room walk on: the room's rectangle below its wall, less a strip
// along the edges, with every spot and decoration cut out. The map builds each room's
// navigation mesh from it; the content check proves that every room's floor makes a mesh and
// that each spot's watch point lies on it (clear of the furniture by a cat's radius).
#pragma once

#include <string>
#include <vector>

#include "config/map/MapRooms.h"
#include "engine/nav/NavMesh.h"

namespace Game::Logics::Gameplay {

constexpr float RoomWidth = 660;
constexpr float RoomHeight = 860;
constexpr float RoomWallHeight = 300;

// The walkable floor of a room of `size` whose wall is `wallHeight` high, without its spots
// and decorations.
engine::NavFloor RoomFloor(const RoomDef& room, engine::Vec2 size = {RoomWidth, RoomHeight},
                           float wallHeight = RoomWallHeight);

// Adds a problem naming the file and the path for a room whose floor makes no mesh and for
// every watch point off its room's mesh.
void CheckRoomFloors(const MapRooms& map, std::vector<std::string>& problems);

}  // namespace Game::Logics::Gameplay
