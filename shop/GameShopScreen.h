// The shop's part of the main scene: the screen (hidden until an entry point shows it) with
// its two card templates, and the free-ad choice popup. The boot builds both and hands the
// screen to the gameplay context, which builds the cards when it starts.
//
//   GameShop& shop = BuildShopScreen(hallRoot);          // under the status bar
//   BuildShopAdFreeMore(popupRoot);
#pragma once

#include "engine/GameObject.h"

namespace Game::Logics::Shop {

class GameShop;
class GameShopAdFreeMore;
class GameShopCategoryCell;
class GameShopFreeAdCell;

// The screen "Shop" under `parent`, hidden (scale 0): the title, the close button and the
// list "Scroll/Content" of cards.
GameShop& BuildShopScreen(engine::GameObject& parent);
// The popup "ShopAdFreeMore" under `popupRoot`, closed.
GameShopAdFreeMore& BuildShopAdFreeMore(engine::GameObject& popupRoot);
// The card templates.
GameShopCategoryCell& BuildCategoryCell(engine::GameObject& container);
GameShopFreeAdCell& BuildFreeAdCell(engine::GameObject& container);

}  // namespace Game::Logics::Shop
