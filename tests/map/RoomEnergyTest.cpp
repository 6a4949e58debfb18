// The content check's static half of the balance lab: each room's expected energy from the
// spawn weights, and the problem it reports for a room no player could pay for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    // The first rooms are made from spawners alone; a later room may ask for what only a
    // chest or a reward gives, when the sign-in or a quest's reward hands it out.
    std::set<std::string> given;
    for (const auto& day : catalogue->signInConfig.signInList)
        for (const GameReward& r : day.rewards)
            if (r.rewardType == RewardType::Item && r.item) given.insert(r.item->name);
    for (const auto& q : quests->configs())
        for (const GameReward& r : q->rewards)
            if (r.rewardType == RewardType::Item && r.item) given.insert(r.item->name);
    for (std::size_t i = 0; i < rooms.size(); ++i)
        for (const std::string& chain : rooms[i].withoutSpawner) {
            EXPECT_GE(i, 3u) << rooms[i].room << ": " << chain;
            EXPECT_TRUE(given.count(chain)) << rooms[i].room << ": " << chain;
        }
    // The garden's flowerpots: its quests ask for 28 level-1 pots' worth. The kitchen's taps
    // used up what was on hand, and the fully fogged cells' pots (1 + 2 + 4) join in the third
    // room; the rest comes from the seed bag of level 1.
    const ChainEnergy& pots = ChainOf(rooms[2], "Flowerpot");
    EXPECT_DOUBLE_EQ(pots.items, 28);
    EXPECT_NEAR(pots.onHand, 7, 1e-3);
    EXPECT_EQ(pots.spawner, "SeedBag 1");
    EXPECT_NEAR(pots.energy, (28 - 7) / pots.perTap, 1e-3);  // weights are floats
    // A spawner's taps serve all its chains: the room pays the seed bag's costliest chain once.
    const ChainEnergy& flowers = ChainOf(rooms[2], "Flower");
    EXPECT_EQ(flowers.spawner, "SeedBag 1");
    double summed = 0;
    for (const ChainEnergy& c : rooms[2].chains)
        summed += c.energy;
    EXPECT_LE(rooms[2].energy, summed - std::min(flowers.energy, pots.energy) + 1e-9);
    std::vector<std::string> problems;
    CheckRoomEnergy(*catalogue, *quests, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ShippedRooms, TheFirstRoomHasOnlyTheOpenCellsAndLaterRoomsKeepWhatTapsMadeBesides) {
    const auto rooms = ExpectedRoomEnergy(*catalogue, *quests);
    ASSERT_GE(rooms.size(), 6u);
    // Every flowerpot of the starting board is under fog: the living room's pot is tapped for
    // (the fogged pots counted as on hand made the living room look nearly free).
    const ChainEnergy& pot = ChainOf(rooms[0], "Flowerpot");
    EXPECT_DOUBLE_EQ(pot.onHand, 0);
    EXPECT_NEAR(pot.energy, pot.items / pot.perTap, 1e-3);
    // The tool barrel is tapped in the living room for its seed paper and tools; the gloves
    // it makes besides serve the kitchen, which taps nothing for them.
    const ChainEnergy& gloves = ChainOf(rooms[1], "GardenGloves");
    EXPECT_DOUBLE_EQ(gloves.onHand, gloves.items);
    EXPECT_DOUBLE_EQ(gloves.energy, 0);
    for (const RoomEnergy& room : rooms) {
        double most = 0;  // a room costs at least its costliest chain
        for (const ChainEnergy& c : room.chains)
            most = std::max(most, c.energy);
        EXPECT_GE(room.energy, most) << room.room;
    }
}

TEST_F(ShippedRooms, TheSeedBagIsMadeOfTheTopSeedPaperAndCostsItsTaps) {
    // No spawner makes seed bags: a merge turns the top seed paper into one. They were listed
    // as given by rewards only, and the rooms asking for them looked cheaper than they play.
    const auto rooms = ExpectedRoomEnergy(*catalogue, *quests);
    const GameUpgradeableConfig& paper = *catalogue->FindTemplate("SeedBagEmpty")->Config;
    const double papers = std::ldexp(1.0, paper.openLevel - 1);  // level-1 papers in one bag
    bool asked = false;
    for (const RoomEnergy& room : rooms) {
        EXPECT_EQ(std::count(room.withoutSpawner.begin(), room.withoutSpawner.end(), "SeedBag"), 0)
            << room.room;
        auto bag = std::find_if(room.chains.begin(), room.chains.end(),
                                [](const ChainEnergy& c) { return c.chain == "SeedBag"; });
        if (bag == room.chains.end()) continue;
        asked = true;
        const ChainEnergy& pieces = ChainOf(room, "SeedBagEmpty");
        EXPECT_EQ(bag->spawner, pieces.spawner) << room.room;
        EXPECT_EQ(bag->mergedFrom, "SeedBagEmpty " + std::to_string(paper.openLevel));
        EXPECT_NEAR(bag->perTap, pieces.perTap / papers, 1e-9) << room.room;
        EXPECT_NEAR(bag->energy, (bag->items - bag->onHand) / bag->perTap, 1e-6) << room.room;
        // The bags' papers are asked of the paper's spawner besides the papers wanted as such.
        EXPECT_GE(pieces.items, (bag->items - bag->onHand) * papers) << room.room;
        EXPECT_GE(room.energy, bag->energy) << room.room;
    }
    EXPECT_TRUE(asked);  // a room asks for seed bags
}

TEST_F(ShippedRooms, LaterRoomsTapTheClosetMergedFromTheClosetsTheBarrelMadeBefore) {
    // The tool barrel makes a broom closet now and then: by the later rooms the player has
    // merged them into a better closet, which makes more cleaning a tap (at level 1 the
    // bathroom read 2129 beside the lab's 1508).
    const auto rooms = ExpectedRoomEnergy(*catalogue, *quests);
    const GameUpgradeableConfig& closet = *catalogue->FindTemplate("BroomCloset")->Config;
    int last = 0;
    for (const RoomEnergy& room : rooms) {
        const ChainEnergy& cleaning = ChainOf(room, "Cleaning");
        ASSERT_EQ(cleaning.spawner.rfind("BroomCloset ", 0), 0u) << cleaning.spawner;
        const int level = std::stoi(cleaning.spawner.substr(12));
        EXPECT_GE(level, last) << room.room;  // merged spawners are never lost
        last = level;
        double perTap = 0;
        for (const auto& e : closet.DataOf(level)->spawnData)
            if (e.spawnItem && e.spawnItem->name == "Cleaning")
                perTap += e.weight * std::ldexp(1.0, e.level - 1);
        EXPECT_NEAR(cleaning.perTap, perTap, 1e-6) << room.room;
    }
    EXPECT_EQ(ChainOf(rooms[0], "Cleaning").spawner, "BroomCloset 1");  // the starting board's
    EXPECT_GT(last, 2);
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
    const std::string bars = "more than 30 full energy bars of " +
                             std::to_string(catalogue->generalConfig.maxEnergy) +
                             " (Flower alone costs";
    EXPECT_NE(problems[0].find(bars), std::string::npos) << problems[0];
}

}  // namespace
