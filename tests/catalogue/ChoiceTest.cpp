// The spawner's product choices: the weighted choice (with its in-place sort) and the fixed
// sequence with its counter keys; and the small lookups of the configuration records.
#include <gtest/gtest.h>

#include <map>

#include "config/GameBagConfig.h"
#include "config/GameExpConfig.h"
#include "config/GameGeneralConfig.h"
#include "config/GameUpgradeableConfig.h"
#include "engine/testing/Driver.h"

using namespace Game::Logics::Gameplay;

namespace {

// Two product chains A and B with their templates, wired as the catalogue would.
struct Products {
    // The templates point at the chains inside this same object, so a Products has to stay where
    // it was built: a copy's templates would still refer to the chains of the original.
    GameUpgradeableConfig chainA, chainB;
    ItemTemplate a{"A", "GameFlowerpot", "aaaaaaaa-0000-4000-8000-000000000001"};
    ItemTemplate b{"B", "GameCleaning", "bbbbbbbb-0000-4000-8000-000000000002"};
    Products() {
        chainA.id = a.configId;
        chainB.id = b.configId;
        a.Config = &chainA;
        b.Config = &chainB;
    }
};

// The entry keeps only the address of `t`, so the template must outlive it. Weighted tests leave
// `fixed` at 1; the sequence tests pass a weight of 0, because there the amounts decide.
GameUpgradeableSpawnData Entry(const ItemTemplate& t, int level, float weight, int fixed = 1) {
    GameUpgradeableSpawnData e;
    e.spawnItem = &t;
    e.level = level;
    e.weight = weight;
    e.fixedAmount = fixed;
    return e;
}

}  // namespace

TEST(WeightedChoice, FollowsTheWeightsForAFixedSeed) {
    // Nothing is stepped here: the driver is created for its seed alone, and that must happen
    // before the first draw.
    engine::testkit::Driver driver({.seed = 42});
    Products p;
    GameUpgradeableData data;
    data.spawnType = SpawnType::Item;
    // The weights add up to 0.8 on purpose. The remaining 0.2 is the chance of getting nothing,
    // which the draw reports as null.
    data.spawnData = {Entry(p.a, 1, 0.5f), Entry(p.b, 1, 0.3f)};

    std::map<std::string, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const auto* got = data.GetRandomSpawnItem();
        ++counts[got ? got->spawnItem->name : "nothing"];
    }
    // With 20000 draws the standard deviation of a share is at most about 0.0035 (for 0.5), so
    // 0.015 leaves more than four of them. A different seed should still pass, while a wrong
    // weight would not.
    EXPECT_NEAR(counts["A"] / double(draws), 0.5, 0.015);
    EXPECT_NEAR(counts["B"] / double(draws), 0.3, 0.015);
    EXPECT_NEAR(counts["nothing"] / double(draws), 0.2, 0.015);

    // The first call sorted the level data's own array by weight.
    EXPECT_EQ(data.spawnData[0].spawnItem, &p.b);
    EXPECT_EQ(data.spawnData[1].spawnItem, &p.a);

    // The same seed makes the same choices.
    engine::testkit::Driver again({.seed = 42});
    std::map<std::string, int> repeat;
    // Rebuilt in the order of the first run, since the draws above have sorted the array; both
    // runs then start from the same state.
    data.spawnData = {Entry(p.a, 1, 0.5f), Entry(p.b, 1, 0.3f)};
    for (int i = 0; i < draws; ++i) {
        const auto* got = data.GetRandomSpawnItem();
        ++repeat[got ? got->spawnItem->name : "nothing"];
    }
    EXPECT_EQ(repeat, counts);
}

TEST(WeightedChoice, EdgesOfTheDraw) {
    Products p;
    GameUpgradeableData data;
    EXPECT_EQ(data.GetRandomSpawnItem(), nullptr);  // empty list

    data.spawnData = {Entry(p.a, 2, 0.01f)};  // one entry: always, whatever its weight
    // The draws 0.5 and 1.0 lie far above the entry's running sum of 0.01. They still give the
    // entry, so a single entry has to be returned without comparing its weight.
    for (float v : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(data.GetRandomSpawnItem(v), &data.spawnData[0]);

    // Running sums 0.3 (B) and 0.8 (A): the first sum strictly above the draw wins.
    data.spawnData = {Entry(p.a, 1, 0.5f), Entry(p.b, 1, 0.3f)};
    struct Case {
        float v;
        const ItemTemplate* expected;
    };
    // A draw of 0.3 is not below B's sum and passes on to A, and 0.8 is not below the last sum and
    // gives null. B owns the low draws although A is listed first, because the smaller weight is
    // sorted to the front.
    for (Case c : {Case{0.0f, &p.b}, Case{0.29f, &p.b}, Case{0.3f, &p.a}, Case{0.79f, &p.a},
                   Case{0.8f, nullptr}, Case{1.0f, nullptr}}) {
        const auto* got = data.GetRandomSpawnItem(c.v);
        EXPECT_EQ(got ? got->spawnItem : nullptr, c.expected) << "draw " << c.v;
    }
}

TEST(FixedSequence, GivesEachEntryItsAmountThenNothing) {
    Products p;
    GameUpgradeableData data;
    data.spawnType = SpawnType::Item;
    data.spawnMode = SpawnMode::Fixed;
    // A may be given twice and B once, so the fourth call finds every amount used up.
    data.spawnData = {Entry(p.a, 1, 0, 2), Entry(p.b, 1, 0, 1)};

    std::map<std::string, int> records;
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) {
        const auto* e = data.GetFixedSpawnItem(records);
        got.push_back(e ? e->spawnItem->name : "none");
    }
    EXPECT_EQ(got, (std::vector<std::string>{"A", "A", "B", "none"}));
    // The counters live in the caller's map under "<configId>|<level>", not in the level data. The
    // comparison is with the whole map, so it also shows that the fourth, empty call counted
    // nothing.
    EXPECT_EQ(records,
              (std::map<std::string, int>{{p.a.configId + "|1", 2}, {p.b.configId + "|1", 1}}));
}

TEST(FixedSequence, EntriesWithTheSameProductShareOneCounter) {
    Products p;
    GameUpgradeableData data;
    data.spawnData = {Entry(p.a, 3, 0, 1), Entry(p.a, 3, 0, 2), Entry(p.a, 12, 0, 1)};
    std::map<std::string, int> records;
    // First entry once; the second sees the shared count 1 < 2 and gives one more; then the
    // level-12 entry under its own key "<id>|12".
    EXPECT_EQ(data.GetFixedSpawnItem(records), &data.spawnData[0]);
    EXPECT_EQ(data.GetFixedSpawnItem(records), &data.spawnData[1]);
    EXPECT_EQ(data.GetFixedSpawnItem(records), &data.spawnData[2]);
    EXPECT_EQ(data.GetFixedSpawnItem(records), nullptr);
    // Amounts of 1 and 2 under one key give two products, not three: each amount is a limit for
    // the shared count, not an addition to it.
    EXPECT_EQ(records.at(p.a.configId + "|3"), 2);
    EXPECT_EQ(records.at(p.a.configId + "|12"), 1);
}

TEST(ConfigLookups, AnswerNothingForWhatIsNotThere) {
    Products p;
    GameGeneralConfig general;
    ItemTemplate fog{"GameFog", "GameFog"};
    general.allItems = {&p.a, &fog, &p.b};
    EXPECT_EQ(general.GetItemPrefabById(p.b.configId), &p.b);
    EXPECT_EQ(general.GetItemPrefabById("no-such-chain"), nullptr);
    EXPECT_EQ(general.GetItemPrefab("GameFog"), &fog);
    EXPECT_EQ(general.GetItemPrefab("GameDrawer"), nullptr);

    GameExpConfig exp;
    exp.expConfigs = {{1, 10, {}}, {2, 25, {}}};
    EXPECT_EQ(exp.FindExpConfig(2)->exp, 25);
    EXPECT_EQ(exp.FindExpConfig(3), nullptr);
    EXPECT_EQ(exp.GetNextExp(3), 0);
    EXPECT_TRUE(exp.CanLevelUp(1, 10));
    EXPECT_FALSE(exp.CanLevelUp(1, 9));
    EXPECT_FALSE(exp.CanLevelUp(2, 500));  // the top level: no level 3 to go to
    EXPECT_FALSE(exp.CanLevelUp(3, 500));
    EXPECT_EQ(exp.expConfigs[1].ToString(), "2\t25");

    GameBagConfig bag;
    for (int cost : {0, 0, 0, 0, 0, 50, 100})
        bag.capacityConfigs.push_back({cost});
    EXPECT_EQ(bag.GetInitCapacity(), 5);
    EXPECT_EQ(bag.MaxCapacity(), 7);

    EXPECT_TRUE(GameUpgradeableConfig::IsSpecSpawnItem(GameUpgradeableConfig::GoldId));
    EXPECT_FALSE(GameUpgradeableConfig::IsSpecSpawnItem(p.a.configId));
}

TEST(SpawnSources, ListEachChainLevelOnceInCatalogueOrder) {
    Products p;
    ItemTemplate spawnerT{"S", "GameSeedBag", "cccccccc-0000-4000-8000-000000000003"};
    GameUpgradeableConfig spawner;
    // The spawner is linked to its template in both directions, as the search below starts from
    // templates and the exclusion at the end is asked with a chain.
    spawner.id = spawnerT.configId;
    spawner.prefab = &spawnerT;
    spawnerT.Config = &spawner;
    spawner.dataList.resize(3);
    for (auto& d : spawner.dataList)
        d.spawnType = SpawnType::Item;
    // Level 1 spawns A at 1 and 2; level 2 spawns B only; level 3 spawns A at 1.
    spawner.dataList[0].spawnData = {Entry(p.a, 1, 0.5f), Entry(p.a, 2, 0.5f)};
    spawner.dataList[1].spawnData = {Entry(p.b, 1, 1)};
    spawner.dataList[2].spawnData = {Entry(p.a, 1, 1)};
    GameGeneralConfig general;
    general.allItems = {&spawnerT, &p.a, &spawnerT};  // listed twice: still one relation each

    // The level is an upper limit, not an exact match: spawner level 3 makes A only at level 1 and
    // still counts as a source for A at 2. Spawner level 1 has two matching entries but appears
    // once. A limit of 0 leaves no source.
    auto sources = general.FindAllSpawnItItems(&p.a, 2);
    ASSERT_EQ(sources.size(), 2u);
    // The results point into the spawner's own data list, so they are good only as long as that
    // list is neither resized nor destroyed.
    EXPECT_EQ(sources[0].upgradeableData, &spawner.dataList[0]);
    EXPECT_EQ(sources[1].upgradeableData, &spawner.dataList[2]);
    EXPECT_TRUE(general.FindAllSpawnItItems(&p.a, 0).empty());
    EXPECT_EQ(general.FindAllSpawnItItems(&p.b, 1).size(), 1u);

    // The list names templates while the question is put with a chain, so the answer depends on
    // the link between the two.
    general.excludeItems = {&spawnerT};
    EXPECT_TRUE(general.IsExcludeMergeReward(&spawner));
    EXPECT_FALSE(general.IsExcludeMergeReward(&p.chainA));
}
