// The cats of one room on the map: the room's navigation mesh (the floor below the wall with
// every spot and decoration cut out), and for each role of the room a cat (its figure, skeleton
// stand-in, navigation agent and bubble) standing in its closed box until the box is opened.
#pragma once

#include <memory>

#include "config/map/MapRooms.h"
#include "config/map/RoomFloor.h"
#include "config/role/GameRoles.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace Game::Logics::Gameplay {

// The navigation mesh of `room`'s floor. Throws engine::ContentError when the floor makes no
// mesh. Safe on any thread.
std::shared_ptr<const engine::NavMesh> BuildRoomMesh(const RoomDef& room, engine::Vec2 size,
                                                     float wallHeight);

// Builds the cats of `room` under `objects` (the room's spots' parent) and their bubbles under
// `room`, walking on `mesh` (the room's, from BuildRoomMesh).
void BuildRoomCats(engine::GameObject& roomObject, engine::GameObject& objects, const RoomDef& room,
                   const GameRoles& roles, std::shared_ptr<const engine::NavMesh> mesh);

}  // namespace Game::Logics::Gameplay
