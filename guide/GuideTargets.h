// Puts the tutorial's markers on the things its sections point at in the main scene: the hall's
// buttons, keyed by their object names ("BtnBoard", "BtnShop", ...).
#pragma once

#include "engine/GameObject.h"

namespace Game::Logics::Guide::GuideTargets {

// The hall's buttons under `uiRoot` (the "UI Root" canvas); a button that is missing is logged.
void MarkHall(engine::GameObject& uiRoot);

}  // namespace Game::Logics::Guide::GuideTargets
