// The item queue, the tutorial and the discovery records: their new states, their rules, and
// their trip through the save file; item rewards wait in the queue in the order given.
#include <gtest/gtest.h>

#include "database/DB.h"
#include "database/GameBagDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/guide/GuideDbo.h"
#include "engine/net/Reachability.h"
#include "kit/net/NetState.h"
#include "tests/database/Session.h"

using namespace dbtest;
using Game::Logics::Gameplay::GameItemQueueDbo;
using Game::Logics::Gameplay::GameItemUnlockDbo;
using Game::Logics::Gameplay::GameReward;
using Game::Logics::Gameplay::GameUpgradeableItemDbo;
using Game::Logics::Gameplay::RewardType;
using Game::Logics::Guide::GuideDbo;

namespace {

// Needs a live Session, whose GameContext holds the catalogue; without one there is no instance to
// read from.
const Game::Logics::Gameplay::GameCatalogue& Catalogue() {
    return *GameContext::Instance()->catalogue;
}

}  // namespace

// The starting state comes from the records' defaults, as the folder holds no save. The spawns
// name their chains by id, so changing a chain id in the catalogue without changing the default
// spawns fails here.
TEST(NewRecords, ANewPlayerHasAnEmptyQueueNoDiscoveriesAndThreeTutorialSpawns) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 1, 1));
    EXPECT_TRUE(DB::itemQueueDbo().itemConfigs.empty());
    EXPECT_TRUE(DB::itemUnlockDbo().unlockItems.empty());
    ASSERT_EQ(DB::guideDbo().guideSpawns.size(), 3u);
    for (const auto& spawn : DB::guideDbo().guideSpawns) {
        EXPECT_EQ(spawn.level, 1);
        // The scripted item is a chain of the catalogue.
        EXPECT_NE(Catalogue().FindChain(spawn.itemId), nullptr) << spawn.itemId;
    }
}

// The record keeps one number per chain, its highest level found, and IsUnlock compares against
// it: after level 3, levels 2 and 3 are unlocked and 4 is not. A chain without an entry is locked
// even at level 1.
TEST(NewRecords, DiscoveryKeepsTheHighestLevelAndWritesOnlyWhenItRises) {
    testsupport::TempFolder dir;
    Session run(dir, Local(2026, 1, 1));
    // The mark has to be down before each AddNewUnlockItem call, or IsDirty could not show whether
    // that call wrote anything.
    DB::SaveAll();
    ASSERT_FALSE(DB::IsDirty());
    DB::itemUnlockDbo().AddNewUnlockItem("chain", 3);
    EXPECT_TRUE(DB::IsDirty());
    EXPECT_TRUE(DB::itemUnlockDbo().IsUnlock("chain", 3));
    EXPECT_TRUE(DB::itemUnlockDbo().IsUnlock("chain", 2));
    EXPECT_FALSE(DB::itemUnlockDbo().IsUnlock("chain", 4));
    EXPECT_FALSE(DB::itemUnlockDbo().IsUnlock("other", 1));

    DB::SaveAll();
    DB::itemUnlockDbo().AddNewUnlockItem("chain", 2);  // lower: nothing changes, nothing written
    EXPECT_FALSE(DB::IsDirty());
    EXPECT_EQ(DB::itemUnlockDbo().unlockItems.at("chain"), 3);
}

// Two runs share one folder. The first ends with its scope, taking its engine and database with
// it, so the second has to get the queue from the save file.
TEST(NewRecords, ItemRewardsQueueInOrderAndSurviveARestart) {
    testsupport::TempFolder dir;
    // Lives outside the first run and holds copies of the ids, so it can be compared after that
    // run is gone.
    std::vector<std::pair<std::string, int>> expected;
    {
        Session run(dir, Local(2026, 1, 1));
        int level = 1;
        // Flower comes twice on purpose: the entries become Flower 1, GardenTools 2, Flower 3, so
        // a queue that merged equal chains or sorted them would fail the comparison below.
        for (const char* name : {"Flower", "GardenTools", "Flower"}) {
            GameReward reward;
            reward.rewardType = RewardType::Item;
            reward.item = Catalogue().FindTemplate(name);
            ASSERT_NE(reward.item, nullptr) << name;
            reward.itemLevel = level++;
            DB::bagDbo().AddProp(reward);
            expected.emplace_back(reward.item->configId, reward.itemLevel);
        }
        DB::SaveAll();
    }
    Session again(dir, Local(2026, 1, 1));
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(DB::itemQueueDbo().itemConfigs[i].typeOrId, expected[i].first);
        EXPECT_EQ(DB::itemQueueDbo().itemConfigs[i].level, expected[i].second);
    }

    // Remove takes the first entry of the same chain and level only.
    GameUpgradeableItemDbo flower;
    // expected[2] is the second Flower, at level 3. The first Flower has the same chain id but
    // level 1, so the level is needed to pick the entry.
    flower.typeOrId = expected[2].first;
    flower.level = 3;
    DB::itemQueueDbo().Remove(flower);
    ASSERT_EQ(DB::itemQueueDbo().itemConfigs.size(), 2u);
    // No entry has level 9. A matching chain is not enough, and a Remove that finds nothing leaves
    // the queue as it is.
    flower.level = 9;
    DB::itemQueueDbo().Remove(flower);
    EXPECT_EQ(DB::itemQueueDbo().itemConfigs.size(), 2u);
}

// Finished sections and single steps are separate facts in the record, and both have to come back
// after a restart, along with the shortened spawn list.
TEST(NewRecords, TutorialProgressRoundTripsAndABadSectionIdIsDamage) {
    testsupport::TempFolder dir;
    {
        Session run(dir, Local(2026, 1, 1));
        // Steps 0 and 3 are recorded with a gap between them: step 1 must still read as not done,
        // and recording steps does not complete section 2.
        DB::guideDbo().RecordStep(2, 0);
        DB::guideDbo().RecordStep(2, 3);
        DB::guideDbo().guideSpawns.erase(DB::guideDbo().guideSpawns.begin());
        // Save with a section id marks that section as completed, which is why IsCompleted(1)
        // holds in the next run.
        DB::guideDbo().Save(1);
        DB::SaveAll();
    }
    {
        Session again(dir, Local(2026, 1, 1));
        EXPECT_TRUE(DB::guideDbo().IsCompleted(1));
        EXPECT_FALSE(DB::guideDbo().IsCompleted(2));
        EXPECT_TRUE(DB::guideDbo().IsCompletedStep(2, 3));
        EXPECT_FALSE(DB::guideDbo().IsCompletedStep(2, 1));
        // Three default spawns less the erased one. Loading must take the stored list and not fill
        // it up again from the defaults.
        EXPECT_EQ(DB::guideDbo().guideSpawns.size(), 2u);  // consumed spawns stay consumed
    }
    // One fault for each record type: a section id that is not a number, a queue entry without its
    // typeOrId, and a level stored as text.
    for (const char* text : {R"({"guideDbo": {"guideStep": {"two": [1]}}})",
                             R"({"itemQueueDbo": {"itemConfigs": [{"level": 1}]}})",
                             R"({"itemUnlockDbo": {"unlockItems": {"a": "x"}}})"}) {
        testsupport::TempFolder damaged;
        damaged.Write("save.json", text);
        Session run(damaged, Local(2026, 1, 1));
        EXPECT_FALSE(DB::LoadProblems().empty()) << text;
    }
}

// Needs an engine but no save database, so it uses a bare Driver. Forcing the state both ways
// keeps a fixed answer from passing, and Check runs after each change to bring NetState up to
// date.
TEST(NetStateTest, FollowsTheEngineReachability) {
    engine::testkit::Driver d;
    auto& reach = d.engine().Service<engine::Reachability>();
    reach.Force(false);
    ZRKit::Net::NetState::Check();
    EXPECT_FALSE(ZRKit::Net::NetState::HasNetwork());
    reach.Force(true);
    ZRKit::Net::NetState::Check();
    EXPECT_TRUE(ZRKit::Net::NetState::HasNetwork());
}
