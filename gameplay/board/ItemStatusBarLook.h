// The look of the item status bar: a cream rounded card under the board with the item's picture
// in a round frame (and a small info button on it), the name in bold, the description, and a
// row of rounded gradient buttons with currency icons along the bottom right. Object names
// (for `tap-object`): "<parent>/ItemStatusBar/Card/BtnBuy/Face", ".../BtnSpeed/Face",
// ".../BtnAd/Face", ".../BtnOpen/Face", ".../IconFrame/BtnInfo".
#pragma once

#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace Game::Logics::Gameplay {

class GameItemStatusBar;

// Builds the bar under `parent` at `position` (the wiring makes it the item status bar port).
GameItemStatusBar& BuildItemStatusBar(engine::GameObject& parent, engine::Vec2 position);

}  // namespace Game::Logics::Gameplay
