// The one place that connects the ports of the registry (global/Context): what each layer
// declares and a higher one implements. The scene builders call it once their layouts are
// built, before anything wakes; the main scene refuses to start with a port left unconnected.
//
//   MainScreens screens = BuildMainLayout(scene);
//   WireMain(screens);   // throws std::runtime_error naming every port left unconnected
#pragma once

#include "engine/Ref.h"

namespace engine {
class Scene;
}

namespace Game::Logics::Global {
class CommonAlert;
class CommonTip;
class CommonTranslation;
}  // namespace Game::Logics::Global
namespace Game::Logics::Gameplay {
class GameBoard;
class GameInventory;
class GameInventoryItemList;
class GameItemDetail;
class GameItemStatusBar;
class GameDailyOrders;
class GameMapManager;
class GameQuestDetail;
class GameQuestThumbnail;
class GameQuestTodoList;
class GameRoleDetail;
}  // namespace Game::Logics::Gameplay
namespace Game::Logics::Hall {
class HallCatManual;
class HallCtl;
}  // namespace Game::Logics::Hall
namespace Game::Logics::Shop {
class GameShop;
class GameShopAdFreeMore;
}  // namespace Game::Logics::Shop
namespace Game::Logics::Guide {
class GuideManager;
}

namespace Game::Logics::Boot {

// What the main scene's layouts built, as the wiring connects it. An empty handle leaves its
// ports unconnected.
struct MainScreens {
    engine::Ref<Global::CommonTip> tip;
    engine::Ref<Global::CommonAlert> alert;
    engine::Ref<Global::CommonTranslation> translation;
    engine::Ref<Hall::HallCtl> hall;             // the hall's views and its status bar
    engine::Ref<Hall::HallCatManual> catManual;  // with its detail and the all-clear notice
    engine::Ref<Shop::GameShop> shop;
    engine::Ref<Shop::GameShopAdFreeMore> adFreeMore;  // the shop's choice after a free-ad offer
    engine::Ref<Gameplay::GameBoard> board;
    engine::Ref<Gameplay::GameItemStatusBar> itemStatusBar;
    engine::Ref<Gameplay::GameInventory> bag;               // the bag popup
    engine::Ref<Gameplay::GameInventoryItemList> bagStrip;  // the bag strip under the board
    engine::Ref<Gameplay::GameItemDetail> itemDetail;
    engine::Ref<Gameplay::GameRoleDetail> roleDetail;
    engine::Ref<Gameplay::GameMapManager> map;
    engine::Ref<Gameplay::GameDailyOrders> dailyOrders;
    engine::Ref<Gameplay::GameQuestThumbnail> questThumbnail;  // the quest strip over the board
    engine::Ref<Gameplay::GameQuestTodoList> questTodoList;
    engine::Ref<Gameplay::GameQuestDetail> questDetail;
    engine::Ref<Guide::GuideManager> guide;
};

// Connects every port of the current engine's registry to `screens`, then checks that none is
// left unconnected: throws std::runtime_error naming each one that is. The leveled items the
// layouts of `scene` already built (the starting board) are told to the item-built listener, as
// every later one is.
void WireMain(engine::Scene& scene, const MainScreens& screens);
// Connects the login scene's alert.
void WireLogin(Global::CommonAlert& alert);

}  // namespace Game::Logics::Boot
