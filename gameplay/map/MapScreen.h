// Builds the map under `parent` as the scene would hold it: the view ("Map") with its
// camera and picking, the content with one room per quest graph side by side (floor, wall,
// trim, decorations, quest spots with their markers and watch points, the room's name, and a
// veil over rooms not yet open), the map manager at the root, and each spot look registered
// as a named clip of the skeleton stand-in. Reads assets/map (throws engine::ContentError).
#pragma once

#include "config/map/RoomFloor.h"
#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

class GameMapManager;
class GameQuestDetail;

constexpr float RoomPitch = 720;  // distance between the centres of two rooms

GameMapManager& BuildMapScreen(engine::GameObject& parent);
// The quest detail popup, full screen under `parent` (the popup root), hidden.
GameQuestDetail& BuildQuestDetail(engine::GameObject& parent);

}  // namespace Game::Logics::Gameplay
