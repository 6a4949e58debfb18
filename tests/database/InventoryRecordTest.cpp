// The bag's record: a new bag starts with the bag table's free slots, a stored one keeps what
// the player bought, and items leave it first stored first within a chain and level.
#include <gtest/gtest.h>

#include "database/DB.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/save/RecordIO.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Gameplay::GameBagConfig;
using Game::Logics::Gameplay::GameCatalogue;
using Game::Logics::Gameplay::GameInventoryDbo;
using Game::Logics::Gameplay::GameUpgradeableItemDbo;

namespace {

// A bag table whose first `free` slots cost nothing, then 10, 20, ...
Session::Tune Table(int free, int paid) {
    return [free, paid](GameCatalogue& c) {
        c.bagConfig.capacityConfigs.clear();
        for (int i = 0; i < free; ++i)
            c.bagConfig.capacityConfigs.push_back({0});
        for (int i = 1; i <= paid; ++i)
            c.bagConfig.capacityConfigs.push_back({10 * i});
    };
}

GameUpgradeableItemDbo Entry(const char* id, int level, int taps = 0) {
    GameUpgradeableItemDbo e;
    e.typeOrId = id;
    e.level = level;
    e.curSpawnCount = taps;
    return e;
}

TEST(InventoryRecord, ANewBagTakesTheFreeSlotsAndAStoredOneKeepsItsOwn) {
    testsupport::TempFolder dir;
    {
        Session run(dir, Local(2026, 1, 1), Table(3, 2));
        EXPECT_EQ(DB::inventoryDbo().capacity, 3);
        EXPECT_FALSE(DB::inventoryDbo().isNew);
        EXPECT_FALSE(DB::inventoryDbo().IsLimit(GameContext::Instance()->catalogue->bagConfig));
        DB::inventoryDbo().capacity = 5;  // two slots bought
        DB::inventoryDbo().Save();
        DB::SaveAll();
    }
    Session again(dir, Local(2026, 1, 2), Table(4, 1));
    EXPECT_EQ(DB::inventoryDbo().capacity, 5);
    EXPECT_TRUE(DB::inventoryDbo().IsLimit(GameContext::Instance()->catalogue->bagConfig));
}

TEST(InventoryRecord, FullnessAndRemovalOfTheFirstStoredOfAChainAndLevel) {
    GameInventoryDbo bag;
    bag.capacity = 3;
    bag.Add(Entry("a", 1, 4));
    bag.Add(Entry("b", 1));
    EXPECT_FALSE(bag.IsFull());
    bag.Add(Entry("a", 1, 0));
    EXPECT_TRUE(bag.IsFull());
    EXPECT_EQ(bag.Count("a", 1), 2);
    EXPECT_FALSE(bag.Remove(Entry("a", 2)));
    EXPECT_TRUE(bag.Remove(Entry("a", 1)));
    ASSERT_EQ(bag.itemConfigs.size(), 2u);
    EXPECT_EQ(bag.itemConfigs[0].typeOrId, "b");
    EXPECT_EQ(bag.itemConfigs[1].curSpawnCount, 0);  // the later "a" stays
    const engine::Json stored = engine::WriteRecord(bag);
    GameInventoryDbo back = engine::ReadRecord<GameInventoryDbo>(engine::JsonIn(stored, "t"));
    EXPECT_EQ(engine::WriteRecord(back), stored);
}

TEST(InventoryRecord, RemovingAStoredRecordTakesThatOneOfTwoEqualItems) {
    GameInventoryDbo bag;
    bag.Add(Entry("a", 1, 4));  // a spawner with four taps used
    bag.Add(Entry("a", 1, 0));  // a fresh one
    EXPECT_TRUE(bag.RemoveStored(Entry("a", 1, 0)));
    ASSERT_EQ(bag.itemConfigs.size(), 1u);
    EXPECT_EQ(bag.itemConfigs[0].curSpawnCount, 4);
    // A record no longer stored as it was: the first of its chain and level goes.
    EXPECT_TRUE(bag.RemoveStored(Entry("a", 1, 2)));
    EXPECT_TRUE(bag.itemConfigs.empty());
    EXPECT_FALSE(bag.RemoveStored(Entry("a", 1, 4)));
}

}  // namespace
