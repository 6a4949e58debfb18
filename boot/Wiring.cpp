#include "boot/Wiring.h"

#include <vector>

#include "engine/Scene.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/InventoryStrip.h"
#include "gameplay/board/ItemBuiltListener.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "gameplay/board/QuestNeeds.h"
#include "gameplay/map/CatSpots.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "gameplay/map/GameRoleDetail.h"
#include "gameplay/map/MapCamera.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "hall/HallPlayerLevelDetail.h"
#include "hall/HallStatusBar.h"
#include "shop/GameShop.h"
#include "shop/GameShopAdFreeMore.h"

namespace Game::Logics::Boot {

using Global::Context;

namespace {

// Connects `port` to the object that `ref` points at, seen as the port's interface; an empty
// handle leaves the port empty (the check below names it).
template <class I, class Impl>
void Connect(ZRKit::Port<I>& port, const engine::Ref<Impl>& ref) {
    port.Connect(ref);
}

// Connects `port` to the object of the component `owner`.
void ConnectObject(ZRKit::Port<engine::GameObject>& port, engine::Component* owner) {
    if (owner)
        port.Connect(owner->gameObject());
    else
        port.Disconnect();
}

}  // namespace

void WireMain(engine::Scene& scene, const MainScreens& s) {
    // The shared popups of global/, used by every layer above it.
    Connect(Context::tip(), s.tip);
    Connect(Context::alert(), s.alert);
    Connect(Context::translation(), s.translation);
    // The hall: its views (map, board) for the map and the quests, its status bar for the
    // reward fly-in, the cat manual's popups for the map and the hall.
    Hall::HallCtl* hall = s.hall.Get();
    Connect(Context::hallCtl(), s.hall);
    Connect(Context::statusBar(), hall ? hall->statusBar : engine::Ref<Hall::HallStatusBar>());
    // The level popup the status bar's level badge opens.
    Connect(Context::Of<Hall::HallPlayerLevelDetail>(),
            hall ? hall->levelDetail : engine::Ref<Hall::HallPlayerLevelDetail>());
    Hall::HallCatManual* manual = s.catManual.Get();
    ConnectObject(Context::catManual(), manual);
    ConnectObject(Context::catDetail(), manual ? manual->detail.Get() : nullptr);
    ConnectObject(Context::clearAllTip(), manual ? manual->clearAllTip.Get() : nullptr);
    // The screens the hall, the board and the quests open: the shop's pages, the bag popup and
    // its strip under the board, the item detail panel, the cat detail popup.
    Connect(Context::shop(), s.shop);
    ConnectObject(Context::inventory(), s.bag.Get());
    Connect(Context::Of<Gameplay::InventoryStrip>(), s.bagStrip);
    Connect(Context::Of<Gameplay::ItemDetailPanel>(), s.itemDetail);
    ConnectObject(Context::roleDetail(), s.roleDetail.Get());
    // The board and its item status bar, for the bag, the quests and the tutorial above them.
    Connect(Context::Of<Gameplay::GameBoard>(), s.board);
    Connect(Context::Of<Gameplay::GameItemStatusBar>(), s.itemStatusBar);
    // The map answers the board's quest marks, the cats' walks and the manual's "go see".
    Connect(Context::Of<Gameplay::QuestNeeds>(), s.map);
    Connect(Context::Of<Gameplay::CatSpots>(), s.map);
    Connect(Context::Of<Gameplay::MapCamera>(), s.map);
    // The map's screens, reached by the hall, the quests and the shop.
    Connect(Gameplay::GameMapManager::current(), s.map);
    Connect(Gameplay::GameDailyOrders::current(), s.dailyOrders);
    Connect(Gameplay::GameQuestThumbnail::current(), s.questThumbnail);
    Connect(Gameplay::GameQuestTodoList::current(), s.questTodoList);
    Connect(Gameplay::GameQuestDetail::current(), s.questDetail);
    Connect(Shop::GameShopAdFreeMore::instance(), s.adFreeMore);
    // The tutorial: its status for the board and the hall, and the items it marks.
    Connect(Context::guide(), s.guide);
    Connect(Context::Of<Gameplay::ItemBuiltListener>(), s.guide);
    if (auto* listener = Context::Of<Gameplay::ItemBuiltListener>().Get())
        for (const auto& root : scene.roots()) {
            std::vector<Gameplay::GameBlockUpgradeableItem*> built;
            root->GetComponentsInChildren<Gameplay::GameBlockUpgradeableItem>(built, true);
            for (Gameplay::GameBlockUpgradeableItem* item : built)
                listener->OnItemBuilt(*item);
        }

    Context::Current().RequireConnected();
}

void WireLogin(Global::CommonAlert& alert) {
    Context::alert().Connect(alert);
}

}  // namespace Game::Logics::Boot
