// The hall's part of the main scene: under the UI root, the object "Hall" with the map's
// container "MapView", the hall buttons "HallButtons", the board view's buttons "GameButtons"
// and the status bar "BasicUi/StatusBar", wired to its HallCtl. The map of rooms mounts its
// content in "UI Root/Hall/MapView".
#pragma once

#include "engine/GameObject.h"

namespace Game::Logics::Global {
class CommonTip;
class CommonTranslation;
}  // namespace Game::Logics::Global

namespace Game::Logics::Hall {

class HallCtl;
class HallStatusBar;

// Builds the hall under `uiRoot` (after the board, so that the bars draw above it) and shows
// the hall view: `board` scaled to 0.
HallCtl& BuildHallScreen(engine::GameObject& uiRoot, engine::GameObject& board,
                         Global::CommonTranslation& translation, Global::CommonTip& tip);
// The status bar with its four counters, under `parent`.
HallStatusBar& BuildHallStatusBar(engine::GameObject& parent);

}  // namespace Game::Logics::Hall
