// A save written by the 0.0.2 build (tests/fixtures/save-0.0.2.json, from the session in
// save-0.0.2.script) loads as it was: every record reads back to the stored JSON, and the
// boot touches only the player's login and energy times. Read and written back, every record
// gives the very bytes it was read from (save-records.json holds each record type the game
// stores, with every field off its default).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/AppDbo.h"
#include "database/DB.h"
#include "database/DboUtils.h"
#include "database/GameBagDbo.h"
#include "database/PlayerDbo.h"
#include "database/activity/GameActivityDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/board/GameBoardDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "database/guide/GuideDbo.h"
#include "database/orders/DailyOrderDbo.h"
#include "database/quest/GameDecorationDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "database/settings/GameSettingsDbo.h"
#include "database/shop/GameShopDbo.h"
#include "engine/save/SaveStore.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Database::AppDbo;
using Game::Logics::Database::DailyOrderDbo;
using Game::Logics::Database::DboUtils;
using Game::Logics::Database::GameActivityDbo;
using Game::Logics::Database::GameQuestDbo;
using Game::Logics::Database::GameSettingsDbo;
using Game::Logics::Database::PlayerDbo;
using Game::Logics::Gameplay::GameBoardDbo;
using Game::Logics::Gameplay::GameCharacterDbo;
using Game::Logics::Gameplay::GameInventoryDbo;
using Game::Logics::Gameplay::GameItemQueueDbo;
using Game::Logics::Gameplay::GameItemUnlockDbo;
using Game::Logics::Gameplay::GameShopDbo;
using Game::Logics::Guide::GuideDbo;

namespace {

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(MR_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Loads the record under T's key, if any, and saves it again.
template <class T>
void Rewrite() {
    if (DboUtils::Has(T::Key)) DboUtils::Save(T::Key, DboUtils::Load<T>(T::Key), false);
}

}  // namespace

TEST(OldSave, TheSaveOf002LoadsUnchanged) {
    const std::string bytes = ReadFixture("save-0.0.2.json");
    ASSERT_FALSE(bytes.empty());
    const engine::Json stored = engine::Json::parse(bytes);
    testsupport::TempFolder dir;
    dir.Write("save.json", bytes);
    Session run(dir, Local(2026, 1, 2));

    EXPECT_TRUE(DB::LoadProblems().empty());
    EXPECT_EQ(engine::WriteRecord(GameBoardDbo::Load()), stored["GameBoardDbo"]);
    EXPECT_EQ(engine::WriteRecord(DB::itemUnlockDbo()), stored["itemUnlockDbo"]);
    EXPECT_EQ(engine::WriteRecord(DB::appDbo()), stored["appDbo"]);

    engine::Json player = engine::WriteRecord(DB::player());
    engine::Json expected = stored["KeyPlayerDBO"];
    for (const char* boot : {"lastLoginTime", "energyRestoreTime"}) {
        player.erase(boot);
        expected.erase(boot);
    }
    EXPECT_EQ(player, expected);
    EXPECT_EQ(DB::player().energy, 98);
    EXPECT_EQ(DB::player().gold, 100);
    // Made before the daily orders existed: none, and none drawn in an unfinished game.
    EXPECT_FALSE(stored.contains(DailyOrderDbo::Key));
    EXPECT_TRUE(DB::dailyOrderDbo().orders.empty());
    EXPECT_EQ(DB::dailyOrderDbo().day, 0);
    EXPECT_FALSE(DboUtils::Has(DailyOrderDbo::Key));
}

TEST(OldSave, EveryRecordWritesBackTheBytesItWasReadFrom) {
    for (const char* fixture : {"save-0.0.2.json", "save-records.json"}) {
        const std::string bytes = ReadFixture(fixture);
        ASSERT_FALSE(bytes.empty()) << fixture;
        testsupport::TempFolder dir;
        dir.Write("save.json", bytes);
        Session run(dir, Local(2026, 1, 2), {}, false);
        ASSERT_TRUE(DB::Settings().Open().clean()) << fixture;
        Rewrite<PlayerDbo>();
        Rewrite<AppDbo>();
        Rewrite<GameBoardDbo>();
        Rewrite<GuideDbo>();
        Rewrite<GameItemQueueDbo>();
        Rewrite<GameItemUnlockDbo>();
        Rewrite<GameInventoryDbo>();
        Rewrite<GameShopDbo>();
        Rewrite<GameQuestDbo>();
        Rewrite<GameActivityDbo>();
        Rewrite<GameSettingsDbo>();
        Rewrite<GameCharacterDbo>();
        Rewrite<DailyOrderDbo>();
        EXPECT_EQ(DB::Settings().Serialize(), bytes) << fixture;
    }
}
