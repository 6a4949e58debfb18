#include "boot/Wiring.h"

#include <vector>

#include "engine/Scene.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/ItemBuiltListener.h"
#include "gameplay/board/QuestNeeds.h"
#include "gameplay/map/CatSpots.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/MapCamera.h"
#include "global/CommonAlert.h"
#include "global/CommonTip.h"
#include "global/CommonTranslation.h"
#include "global/Context.h"
#include "guide/GuideManager.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "hall/HallStatusBar.h"
#include "shop/GameShop.h"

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
    Hall::HallCatManual* manual = s.catManual.Get();
    ConnectObject(Context::catManual(), manual);
    ConnectObject(Context::catDetail(), manual ? manual->detail.Get() : nullptr);
    ConnectObject(Context::clearAllTip(), manual ? manual->clearAllTip.Get() : nullptr);
    // The shop's pages, opened by the hall and the status bar.
    Connect(Context::shop(), s.shop);
    // The map answers the board's quest marks, the cats' walks and the manual's "go see".
    Connect(Context::Of<Gameplay::QuestNeeds>(), s.map);
    Connect(Context::Of<Gameplay::CatSpots>(), s.map);
    Connect(Context::Of<Gameplay::MapCamera>(), s.map);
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
