// The content check's static half of the balance lab: each room's expected energy from the
// spawn weights, and the problem it reports for a room no player could pay for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/RoomEnergy.h"
#include "engine/Assets.h"
#include "engine/testing/Driver.h"

using namespace Game::Logics::Gameplay;

namespace {

struct ShippedRooms : ::testing::Test {
    engine::testkit::Driver driver;
    std::shared_ptr<GameCatalogue> catalogue;
    std::shared_ptr<GameQuestCategory> quests;

    void SetUp() override {
        engine::Assets::SetRoot(std::filesystem::path(MR_SOURCE_DIR) / "assets");
        catalogue = GameCatalogue::Load();
        quests = GameQuestCategory::Load(*catalogue);
        quests->Init();
    }
    static const ChainEnergy& ChainOf(const RoomEnergy& room, const std::string& name) {
        auto it = std::find_if(room.chains.begin(), room.chains.end(),
                               [&](const ChainEnergy& c) { return c.chain == name; });
        EXPECT_NE(it, room.chains.end()) << name;
        return *it;
    }
};

TEST_F(ShippedRooms, CostMoreRoomByRoomAndStayWithinReach) {
    const auto rooms = ExpectedRoomEnergy(*catalogue, *quests);
    ASSERT_GE(rooms.size(), 6u);
    EXPECT_EQ(rooms[0].room, "livingroom");
    for (std::size_t i = 1; i < rooms.size(); ++i)
        EXPECT_GT(rooms[i].energy, rooms[i - 1].energy) << rooms[i].room;
    // A chain no spawner makes is only a chest the daily sign-in gives again, so a player who
    // opened every chest still gets the ones a quest asks for.
    std::set<std::string> signInChests;
    for (const auto& day : catalogue->signInConfig.signInList)
        for (const GameReward& r : day.rewards)
            if (r.rewardType == RewardType::Item && r.item) signInChests.insert(r.item->name);
    for (const RoomEnergy& r : rooms)
        for (const std::string& chain : r.withoutSpawner)
            EXPECT_TRUE(signInChests.count(chain)) << r.room << ": " << chain;
    // The kitchen's flowerpots: the fruit and the tea ask for one of level 3 each, the cats'
    // bowls for two of level 2 (12 level-1 pots); the living room has used 4 of the starting
    // board's 8, and a seed bag of level 1 makes one pot in ten taps.
    const ChainEnergy& pots = ChainOf(rooms[1], "Flowerpot");
    EXPECT_DOUBLE_EQ(pots.items, 12);
    EXPECT_DOUBLE_EQ(pots.fromStart, 4);
    EXPECT_EQ(pots.spawner, "SeedBag 1");
    EXPECT_NEAR(pots.energy, 80, 1e-3);  // weights are floats
    // A spawner's taps serve all its chains: the room pays the seed bag's costliest chain once.
    const ChainEnergy& flowers = ChainOf(rooms[1], "Flower");
    EXPECT_EQ(flowers.spawner, "SeedBag 1");
    EXPECT_LT(flowers.energy, pots.energy);
    std::vector<std::string> problems;
    CheckRoomEnergy(*catalogue, *quests, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShippedRooms, ASeedBagCostsTheSeedPaperThatTurnsIntoIt) {
    // The garden asks for a seed bag of level 2: two seed bags, one of them the starting
    // board's; the other is a seed paper merged to its top level, where it turns into a bag.
    const double before = ExpectedRoomEnergy(*catalogue, *quests)[2].energy;
    for (const auto& q : quests->configs())
        if (q->id == "garden.party")
            q->mergeConditions.push_back({catalogue->FindTemplate("SeedBag"), 1, 2});
    const auto rooms = ExpectedRoomEnergy(*catalogue, *quests);
    ASSERT_EQ(rooms[2].room, "garden");
    EXPECT_TRUE(rooms[2].withoutSpawner.empty());
    const ChainEnergy& bags = ChainOf(rooms[2], "SeedBag");
    EXPECT_DOUBLE_EQ(bags.items, 2);
    EXPECT_DOUBLE_EQ(bags.fromStart, 1);
    EXPECT_EQ(bags.spawner, "GardenToolBarrel 1");
    const ChainEnergy& paper = ChainOf(rooms[2], "SeedBagEmpty");
    EXPECT_NEAR(bags.perTap, paper.perTap / 32, 1e-9);  // seed paper tops out at level 6
    EXPECT_NEAR(bags.energy, 32 / paper.perTap, 1e-6);
    // The barrel's taps for the paper that became a bag come on top of those for the paper
    // the garden asks for itself, the barrel's costliest chain there.
    EXPECT_NEAR(rooms[2].energy - before, bags.energy, 1e-6);
}

TEST_F(ShippedRooms, ARoomAboveThirtyEnergyBarsIsReported) {
    for (const auto& q : quests->configs())
        if (q->id == "garden.party")
            q->mergeConditions[0] = {catalogue->FindTemplate("Flower"), 10, 10};
    std::vector<std::string> problems;
    CheckRoomEnergy(*catalogue, *quests, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Garden.json: room \"garden\" needs about "), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("more than 30 full energy bars of 100 (Flower alone costs"),
              std::string::npos)
        << problems[0];
}

}  // namespace
