// The cats of one room on the map: the room's navigation mesh (the floor below the wall with
// every spot and decoration cut out), and for each role of the room a cat (its figure, skeleton
// stand-in, navigation agent and bubble) standing in its closed box until the box is opened.
#pragma once

#include <memory>
#include <vector>

#include "config/map/MapRooms.h"
#include "config/map/RoomFloor.h"
#include "config/role/GameRoles.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshStore.h"

namespace Game::Logics::Gameplay {

// The navigation meshes of the rooms' floors, in the order of `rooms`: each kept in `store`
// from an earlier start is read back, the others are built at once, each on a thread of its
// own (Recast is the longest step of a start without them), and kept. Throws
// engine::ContentError when a floor makes no mesh.
std::vector<std::shared_ptr<const engine::NavMesh>> RoomMeshes(const std::vector<RoomDef>& rooms,
                                                               engine::Vec2 size, float wallHeight,
                                                               const engine::NavMeshStore& store);

// Builds the cats of `room` under `objects` (the room's spots' parent) and their bubbles under
// `room`, walking on `mesh` (the room's, from RoomMeshes).
void BuildRoomCats(engine::GameObject& roomObject, engine::GameObject& objects, const RoomDef& room,
                   const GameRoles& roles, std::shared_ptr<const engine::NavMesh> mesh);

}  // namespace Game::Logics::Gameplay
