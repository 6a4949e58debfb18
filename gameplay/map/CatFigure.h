// How a cat is drawn wherever it appears (the map, its detail popup, the cat manual): a soft
// disc in the cat's own colour, the cat's emoji on it and its accessory at the top right, so
// every cat is told apart at a glance.
//
//   engine::GameObject& figure = BuildCatFigure(parent, "Portrait", role.animalDisplay, 220);
#pragma once

#include <string>

#include "config/role/GameRoleConfig.h"
#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

// Builds the figure `name` of `size` units under `parent`; its children are "Disc", "Body"
// and "Accessory". The figure catches no taps.
engine::GameObject& BuildCatFigure(engine::GameObject& parent, const std::string& name,
                                   const RoleDisplay& display, float size);
// Redraws a figure built by BuildCatFigure for another cat.
void SetCatFigure(engine::GameObject& figure, const RoleDisplay& display);

}  // namespace Game::Logics::Gameplay
