#include "boot/Main.h"

#include <stdexcept>

#include "database/DB.h"
#include "database/StoredValues.h"
#include "engine/i18n/Localization.h"
#include "gameplay/bag/StoredItemRepair.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "global/CommonAlert.h"
#include "global/Context.h"
#include "global/GameSettings.h"
#include "kit/ZRGlobal.h"
#include "kit/net/NetState.h"
#include "sdk/SDK.h"

namespace Game::Logics::Boot {
namespace {

// The scene's gameplay context with its configuration loaded.
const Gameplay::GameContext& Configured() {
    auto* context = Gameplay::GameContext::Instance();
    if (!context) throw std::logic_error("the main scene has no gameplay context");
    context->EnsureLoaded();
    return *context;
}

}  // namespace

void Main::Awake() {
    // The boot order is fixed.
    ZRKit::ZRGlobal::UIGrayMaterial() = _grayMat;  // 1. the grey material
    const Gameplay::GameContext& context = Configured();
    // The save database walks the quest graphs and creates the opened rooms' cats at start-up.
    Database::DB::SetQuestCategory(context.questCategory.get());
    Database::DB::SetRoles(context.roles.get());
    // 2. the save database, which refuses a save that lost the board's record or holds a level
    //    or a stock its table does not have; the bag's and the queue's unshowable items set
    //    aside; the player's settings
    Database::DB::Init(
        *context.generalConfig, *context.bagConfig, [&context](const engine::JsonIn& document) {
            Gameplay::GameBoard::CheckStoredRecord(document);
            if (context.expConfig)
                Database::StoredValues::CheckPlayerLevel(document, *context.expConfig);
            if (context.shopConfig)
                Database::StoredValues::CheckShopStocks(document, *context.shopConfig);
        });
    _itemsNotice = Gameplay::StoredItemRepair::SetAsideUnknownItems();
    Global::GameSettings::ApplySaved();
    Global::Context::LoadAtlas();                  // 3. the UI atlas
    AddInterval(TickSeconds, [this] { Tick(); });  // 6. housekeeping
}

void Main::Start() {
    if (Hall::HallCtl* hall = _hallCtl.Get()) hall->Init();  // 4. the hall
    SDK::SDK::Init();                                        // 5. the channel SDK and the ads
    std::string notice = Database::DB::LoadNotice();
    if (!_itemsNotice.empty()) notice += (notice.empty() ? "" : "\n") + _itemsNotice;
    if (!notice.empty())
        Global::CommonAlert::Show(notice, std::function<void()>{},
                                  engine::Localization::Get().Text("common.button.gotIt"));
}

void Main::Tick() {
    ++_ticks;
    // In order: the network flag, the day change, the clocks set back, the save flush.
    ZRKit::Net::NetState::Check();
    Database::DB::CheckDayChanged();
    Database::DB::HoldClocks();
    Database::DB::SaveAll();
}

}  // namespace Game::Logics::Boot
