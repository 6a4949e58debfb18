#include "boot/SceneLayouts.h"
#include "engine/Scene.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/bag/GameInventory.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/bag/GameItemQueue.h"
#include "gameplay/board/BoardScreen.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "gameplay/map/GameRoleDetail.h"
#include "gameplay/map/MapHooks.h"
#include "gameplay/map/MapScreen.h"
#include "global/CommonAlert.h"
#include "global/CommonBuild.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "hall/HallPopups.h"
#include "hall/HallScreen.h"
#include "kit/ui/SafeAreaPanel.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIManager.h"
#include "shop/GameShop.h"
#include "shop/GameShopAdFreeMore.h"
#include "shop/GameShopScreen.h"

namespace Game::Logics::Boot {

namespace ui = engine::ui;
using ZRKit::UI::UIManager;

constexpr int UiRootSortingOrder = 0;

constexpr int PopupRootSortingOrder = 100;

MainScreens BuildMainLayout(engine::Scene& scene) {
    const auto& palette = ZRKit::UI::Theme::Get().palette;

    engine::Canvas& uiCanvas = ui::AddCanvas("UI Root", UiRootSortingOrder);
    engine::GameObject& uiRoot = uiCanvas.gameObject();
    uiRoot.tag = UIManager::TagUIRoot;
    engine::Image& background = ui::Stretched(uiRoot, "Background").AddComponent<engine::Image>();
    background.VerticalGradient(palette.background, palette.backgroundDeep);
    background.raycastTarget = false;
    ui::Stretched(uiRoot, "SafeArea").AddComponent<ZRKit::UI::SafeAreaPanel>();
    Gameplay::GameBoard& board = Gameplay::BuildBoardScreen(uiRoot);
    // The queue button and the bag strip belong to the bag, which sits above the board: they
    // are added here.
    Gameplay::GameItemQueue::Build(board.gameObject(), board);
    auto& strip = Gameplay::GameInventoryItemList::Build(board.gameObject(), board);
    auto& thumbnail = Gameplay::BuildQuestThumbnail(board.gameObject());

    engine::Canvas& popupCanvas = ui::AddCanvas("Popup Root", PopupRootSortingOrder);
    engine::GameObject& popupRoot = popupCanvas.gameObject();
    popupRoot.tag = UIManager::TagPopupCanvas;
    // Drawn in this order: the bag popup, the quest list, the quest detail, the item detail
    // panel above them (it opens from the bag's slots and the quest's items), the transition
    // covering the screens, the alert and the toast readable above it.
    auto& bag = Gameplay::GameInventory::Build(popupRoot);
    auto& todoList = Gameplay::BuildQuestTodoList(popupRoot);
    auto& questDetail = Gameplay::BuildQuestDetail(popupRoot);
    auto& itemDetail = Gameplay::GameItemDetail::Build(popupRoot);
    // The shop's choice after a free-ad offer's ad.
    auto& adFreeMore = Shop::BuildShopAdFreeMore(popupRoot);
    // The cat manual with its detail, and the cat detail popup above them (it opens from the
    // map and from the manual's detail).
    Gameplay::GameContext::Instance()->EnsureLoaded();
    Hall::HallCatManual& catManual =
        Hall::HallCatManual::Build(popupRoot, *Gameplay::GameContext::Instance()->roles);
    auto& roleDetail = Gameplay::GameRoleDetail::Build(popupRoot);
    auto& translation = Global::BuildCommonTranslation(popupRoot);
    engine::GameObject& hallPopups = ui::Stretched(popupRoot, "HallPopups");
    auto& alert = Global::BuildCommonAlert(popupRoot);
    auto& tip = Global::BuildCommonTip(popupRoot);

    // The hall before the UI manager: its back button hears Esc after the popups do.
    Hall::HallCtl& hall = Hall::BuildHallScreen(uiRoot, board.gameObject(), translation, tip);
    hall._inventoryItemBar = &strip.gameObject();
    // The map of rooms fills the hall's map container.
    Gameplay::GameMapManager& map = Gameplay::BuildMapScreen(*uiRoot.Find("Hall/MapView"));
    // The shop covers the hall and the board but not the status bar, which stays on top; its
    // choice popup sits under the alert and the toast.
    engine::GameObject& hallRoot = hall.gameObject();
    Shop::GameShop& shop = Shop::BuildShopScreen(hallRoot);
    if (engine::GameObject* basicUi = hallRoot.Find("BasicUi")) basicUi->SetAsLastSibling();
    shop._statusBar = hall.statusBar;
    // The hall's popups draw under the alert and the toast.
    Hall::BuildHallPopups(hallPopups, hall);

    scene.CreateObject("UIManager").AddComponent<UIManager>();
    UIManager::Pool();  // the "UI" pool of pooled UI objects

    MainScreens built;
    built.tip = tip;
    built.alert = alert;
    built.translation = translation;
    built.hall = hall;
    built.catManual = catManual;
    built.shop = shop;
    built.adFreeMore = adFreeMore;
    built.board = board;
    built.itemStatusBar =
        board.gameObject().GetComponentInChildren<Gameplay::GameItemStatusBar>(true);
    built.bag = bag;
    built.bagStrip = strip;
    built.itemDetail = itemDetail;
    built.roleDetail = roleDetail;
    built.map = map;
    built.dailyOrders = map.gameObject().GetComponent<Gameplay::GameDailyOrders>();
    built.questThumbnail = thumbnail;
    built.questTodoList = todoList;
    built.questDetail = questDetail;
    return built;
}

}  // namespace Game::Logics::Boot
