// The save database of one engine, that is of one game: the records in memory, the save file's
// memory copy and the bookkeeping of its writes. An engine service reached only through the DB
// facade (DB::player(), DB::SaveAll() ...), so two engines in one process are two games whose
// records never meet. Created on the first use of DB in an engine, destroyed with it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/AppDbo.h"
#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/activity/GameActivityDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "database/guide/GuideDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "database/quest/GameDecorationDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "database/settings/GameSettingsDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/save/SaveStore.h"

namespace engine {
class Engine;
}

namespace Game::Logics::Database {

struct DbState {
    explicit DbState(engine::Engine&) {}

    AppDbo appDbo;
    PlayerDbo player;
    GameQuestDbo questDbo;
    GameDecorationDbo decorationDbo;
    const Gameplay::GameQuestCategory* questCategory = nullptr;
    const Gameplay::GameRoles* roles = nullptr;
    Guide::GuideDbo guideDbo;
    Gameplay::GameItemQueueDbo itemQueueDbo;
    GameBagDbo bagDbo;
    Gameplay::GameInventoryDbo inventoryDbo;
    Gameplay::GameItemUnlockDbo itemUnlockDbo;
    Gameplay::GameShopDbo shopDbo;
    GameActivityDbo activityDbo;
    GameSettingsDbo settingsDbo;
    Gameplay::GameCharacterDbo characterDbo;
    DailyOrderDbo dailyOrderDbo;

    bool dirty = false;
    std::filesystem::path saveFolder;
    std::unique_ptr<engine::SaveStore> settings;
    std::string lastWriteError;
    std::optional<int> maxEnergy;
    DB::RecordCheck aboveChecks;
    std::vector<std::pair<int, DB::PendingWriter>> pendingWriters;
    int nextWriterId = 0;
    int openScopes = 0;  // SaveScopes alive
};

}  // namespace Game::Logics::Database
