// The shipped content passes the content check and offers what the game promises; broken
// content is refused with a message naming the file, the path and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "config/ContentCheck.h"
#include "config/GameCatalogue.h"
#include "engine/Assets.h"
#include "support/TempFolder.h"
#include "tests/catalogue/ContentDamage.h"

using namespace Game::Logics::Gameplay;
using engine::Json;

namespace {

using contenttest::Damage;
using contenttest::RealAssets;
using contenttest::WithEachDamage;

// Points engine::Assets at the real assets/ for one test.
struct RealContent : ::testing::Test {
    // engine::Assets keeps one root for the whole test program, so each test sets it for itself
    // and does not rely on what ran before. TearDown sets it again, which also covers a body that
    // moved the root and then left early at a failed ASSERT.
    void SetUp() override { engine::Assets::SetRoot(RealAssets); }
    void TearDown() override { engine::Assets::SetRoot(RealAssets); }
};

// Every message gets its own line and an empty list gives an empty string. The tests print the
// result on failure and also search it, so an expected text is found wherever its message stands
// in the list.
std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

}  // namespace

TEST_F(RealContent, PassesTheContentCheck) {
    // The check hands back every problem as a list instead of throwing at the first, so a failure
    // here prints them all at once.
    auto problems = CheckAllContent();
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(RealContent, OffersTheChainsThePlayerNeeds) {
    auto cat = GameCatalogue::Load();
    const auto& general = cat->generalConfig;

    // One pass over all chains fills these counts and sets. The expectations after the loop are
    // mostly lower bounds, so content can be added without touching the test, while removing a
    // needed kind of chain fails it.
    int longChains = 0, timingChests = 0, converting = 0, speedUps = 0;
    std::set<SpawnMode> modes;
    std::set<SpawnBehavior> behaviours;
    std::set<const GameUpgradeableConfig*> spawnersOfOtherChains;
    for (const auto& chain : cat->chains()) {
        bool currency = GameUpgradeableConfig::IsSpecSpawnItem(chain->id);
        bool speedUp = false;
        for (const auto& d : chain->dataList) {
            // The flag gathers over all levels and is added once after the loop, so speedUps
            // counts chains. timingChests, in contrast, counts levels: a chain with two Timing
            // levels adds 2.
            speedUp |= d.spawnType == SpawnType::SpeedUpAll;
            if (d.openWay == ItemOpenWay::Timing) ++timingChests;
            // Modes, behaviours and products are taken from levels that spawn items and from no
            // others. A mode set on some other kind of level therefore does not help to reach the
            // two modes expected below.
            if (d.spawnType != SpawnType::Item) continue;
            modes.insert(d.spawnMode);
            behaviours.insert(d.spawnBehavior);
            // A product counts as foreign when its template's Config is not this very chain object
            // and is no currency. A chain that spawns only its own items and gold is left out, and
            // the set holds a chain once however many of its levels qualify.
            for (const auto& e : d.spawnData)
                if (e.spawnItem->Config != chain.get() &&
                    !GameUpgradeableConfig::IsSpecSpawnItem(e.spawnItem->Config->id))
                    spawnersOfOtherChains.insert(chain.get());
        }
        speedUps += speedUp;
        if (chain->convertItem) ++converting;
        // Both ends count: chains with openLevel 6 and 12 are long, those with 5 or 13 are not.
        // Currency and speed-up chains are kept out even when their length fits, since they would
        // fill the quota without giving the player anything to merge towards.
        if (!currency && !speedUp && chain->openLevel >= 6 && chain->openLevel <= 12) ++longChains;
        // Every level has its look.
        EXPECT_GE(chain->prefab->SkinCount(), chain->openLevel) << chain->file;
    }
    // At least three different chains must feed others. The two exact sizes after that demand that
    // both spawn modes and both spawn behaviours occur somewhere in the shipped item spawners.
    EXPECT_GE(longChains, 8);
    EXPECT_GE(spawnersOfOtherChains.size(), 3u);
    EXPECT_EQ(modes.size(), 2u);
    EXPECT_EQ(behaviours.size(), 2u);
    EXPECT_GE(timingChests, 2);
    EXPECT_GE(converting, 1);
    EXPECT_GE(speedUps, 1);
    // Each currency id needs a template in the general configuration, and the gold chain must also
    // have data for level 3.
    for (auto id : GameUpgradeableConfig::SpecSpawnIds)
        EXPECT_NE(general.GetItemPrefabById(id), nullptr);
    EXPECT_NE(cat->FindChain(GameUpgradeableConfig::GoldId)->DataOf(3), nullptr);
    ASSERT_NE(general.GetItemPrefab("GameFog"), nullptr);
}

TEST_F(RealContent, StartBoardHasSpawnersPairsAndBothFogs) {
    auto cat = GameCatalogue::Load();
    const auto& board = cat->startBoard;
    // The board is a flat list of 9 rows of 7 cells, 63 in all. A wrong size stops the test here,
    // because the counts below would then describe some other board.
    ASSERT_EQ(board.cells.size(), 63u);
    int spawners = 0, clearPairs = 0, fog = 0, unlockAll = 0;
    std::map<std::pair<const ItemTemplate*, int>, int> clearItems;
    for (const auto& cell : board.cells) {
        // Fog is counted before cells without an item are skipped, so a fogged cell counts whether
        // or not something lies under it. isUnlockAll adds 1 when true, which makes unlockAll a
        // part of fog.
        if (cell.fog) {
            ++fog;
            unlockAll += cell.fog->isUnlockAll;
        }
        if (!cell.item) continue;
        const auto* data = cell.item->Config->DataOf(cell.level);
        if (!cell.fog && data->spawnType == SpawnType::Item) ++spawners;
        // The key is template and level together, because two items of one chain at different
        // levels are no pair. Items under fog are left out, as only those in the clear count
        // towards the pairs the player starts with.
        if (!cell.fog) ++clearItems[{cell.item, cell.level}];
    }
    // Whole-number division counts complete pairs for each key: 3 equal items give 1 pair, 4 give
    // 2, and a single one gives 0.
    for (const auto& [item, n] : clearItems)
        clearPairs += n / 2;
    EXPECT_GE(spawners, 3);
    EXPECT_GE(clearPairs, 2);
    // unlockAll is contained in fog, so a strictly greater fog count proves at least one fogged
    // cell of the other sort. The next line asks for one of the unlockAll sort.
    EXPECT_GT(fog, unlockAll);
    EXPECT_GE(unlockAll, 1);
}

// One damaged copy of the real content per case: the load reports the fault where it is, once.
TEST(BrokenContent, IsRefusedWithFileAndPath) {
    // Each case breaks one rule and leaves the others standing. The first two change the same
    // number: 0 is refused as a weight, while 0.5 is a fair weight and fails only in the sum.
    // Indexes count from 0 but levels from 1, so erasing expConfigs entry 4 is reported as level 5
    // missing. An expected text may be just part of a message, as for the sign-in item, whose text
    // stops before the chain's name.
    const Damage cases[] = {
        {"a zero weight", "items/chains/SeedBag.json",
         [](Json& j) { j["dataList"][0]["spawnData"][0]["weight"] = 0; },
         "assets/items/chains/SeedBag.json: /dataList/0/spawnData/0/weight: expected a positive "
         "weight"},
        {"weights short of 1", "items/chains/SeedBag.json",
         [](Json& j) { j["dataList"][0]["spawnData"][0]["weight"] = 0.5; },
         "assets/items/chains/SeedBag.json: /dataList/0/spawnData: expected weights that add up "
         "to 1"},
        {"a product above its chain", "items/chains/SeedBag.json",
         [](Json& j) { j["dataList"][1]["spawnData"][0]["level"] = 11; },
         "assets/items/chains/SeedBag.json: /dataList/1/spawnData/0/level: expected a level of "
         "Flower's chain, 1 to 10, found 11"},
        {"an unknown template", "items/chains/Drawer.json",
         [](Json& j) { j["dataList"][0]["spawnData"][1]["spawnItem"] = "Teapot"; },
         "assets/items/chains/Drawer.json: /dataList/0/spawnData/1/spawnItem: expected the name "
         "of a template listed in allItems"},
        {"a missing field", "items/chains/Flower.json",
         [](Json& j) { j["dataList"][4].erase("spawnCd"); },
         "assets/items/chains/Flower.json: /dataList/4: missing member \"spawnCd\""},
        {"a misspelt field", "items/chains/Flower.json",
         [](Json& j) { j["dataList"][0]["spawnCD"] = 3; },
         "assets/items/chains/Flower.json: /dataList/0/spawnCD: unknown member"},
        {"an id that is no GUID", "items/chains/Flower.json",
         [](Json& j) { j["id"] = "flower-chain"; },
         "assets/items/chains/Flower.json: /id: expected a 36-character GUID"},
        {"a level entry out of order", "items/chains/Cleaning.json",
         [](Json& j) { j["dataList"][2]["level"] = 4; },
         "assets/items/chains/Cleaning.json: /dataList/2/level: expected the entry's level, 3"},
        {"too few looks", "items/templates/GardenTools.json", [](Json& j) { j["skins"].erase(7); },
         "assets/items/chains/GardenTools.json: /openLevel: expected at most 7, the number of "
         "looks of its template GardenTools"},
        {"a currency that pays nothing", "items/chains/Gold.json",
         [](Json& j) { j["dataList"][0]["gold"] = 0; },
         "assets/items/chains/Gold.json: /dataList/0/gold: expected a positive amount"},
        {"a short board row", "config/StartBoard.json", [](Json& j) { j["rows"][4].erase(0); },
         "assets/config/StartBoard.json: /rows/4: expected 7 cells"},
        {"an unknown fog", "config/StartBoard.json",
         [](Json& j) { j["rows"][5][0]["fog"] = "thick"; },
         "assets/config/StartBoard.json: /rows/5/0/fog: expected one of \"full\", \"half\", "
         "\"unlockAll\""},
        {"a reward of an unknown currency", "config/GameExpConfig.json",
         [](Json& j) { j["expConfigs"][0]["rewards"][0]["prop"] = "Stars"; },
         "assets/config/GameExpConfig.json: /expConfigs/0/rewards/0/prop: expected the id of a "
         "currency"},
        {"a level missing from the experience table", "config/GameExpConfig.json",
         [](Json& j) { j["expConfigs"].erase(4); },
         "assets/config/GameExpConfig.json: /expConfigs: expected an entry for every level from 1 "
         "to 30, missing 5"},
        {"six sign-in days", "config/ActivitySignInConfig.json",
         [](Json& j) { j["signInList"].erase(6); },
         "assets/config/ActivitySignInConfig.json: /signInList: expected at least 7 days"},
        {"a sign-in day without rewards", "config/ActivitySignInConfig.json",
         [](Json& j) { j["signInList"][2]["rewards"] = Json::array(); },
         "assets/config/ActivitySignInConfig.json: /signInList/2/rewards: expected at least one "
         "reward"},
        {"a sign-in item past its chain", "config/ActivitySignInConfig.json",
         [](Json& j) { j["signInList"][4]["rewards"][0]["itemLevel"] = 99; },
         "assets/config/ActivitySignInConfig.json: /signInList/4/rewards/0/itemLevel: expected a "
         "level of"},
        {"no fog template", "config/GameGeneralConfig.json",
         [](Json& j) { j["allItems"].erase(j["allItems"].size() - 1); },
         "assets/config/GameGeneralConfig.json: /allItems: expected a list that holds the fog's "
         "template"},
    };
    // The lambda runs while engine::Assets points at the damaged copy. The overload of Load that
    // takes a list collects the problems instead of throwing, so their number can be checked.
    WithEachDamage(cases, [](const Damage& c) {
        std::vector<std::string> problems;
        GameCatalogue::Load(problems);
        std::string all = Join(problems);
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
        // One fault is reported once: no follow-on messages about the entries after it or
        // about what refers to the broken part.
        EXPECT_EQ(problems.size(), 1u) << all;
        // The strict load used at start-up stops with the same first message.
        try {
            // Without a list, Load throws on unsound content. The next line is reached only when
            // it did not, and so marks the failure.
            GameCatalogue::Load();
            ADD_FAILURE() << "loaded damaged content";
        } catch (const engine::ContentError& e) {
            // rfind with position 0 tests for a beginning: the exception's text must start with
            // the first collected problem and may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(problems.front(), 0), 0u) << e.what();
        }
    });
}

// The proof of play: a chain level that nothing can make is reported once, at its chain, and
// then only at the quests that ask for one of those levels.
TEST(BrokenContent, ALevelThatCanNeverBeHadIsReportedOnceAtItsChain) {
    const Damage cases[] = {
        {"the closet's only source gone", "items/chains/GardenToolBarrel.json",
         [](Json& j) {
             // BroomCloset is taken out of every level of the barrel, since a single level that
             // still spawned it would keep the closet obtainable.
             for (auto& level : j["dataList"]) {
                 auto& spawns = level["spawnData"];
                 // Counting down keeps the indexes still to be visited valid after an erase: three
                 // entries are seen as 2, 1, 0. An empty list ends the loop at once, without the
                 // unsigned index going below zero.
                 for (std::size_t k = spawns.size(); k-- > 0;)
                     if (spawns[k]["spawnItem"] == "BroomCloset") {
                         // The weight of the removed entry moves to entry 0, so the level still
                         // adds up to 1 and the lost source is the only fault. Weights of 0.7 and
                         // 0.3 become a single 1.0. This needs entry 0 to be some other product
                         // than BroomCloset.
                         spawns[0]["weight"] =
                             spawns[0]["weight"].get<double>() + spawns[k]["weight"].get<double>();
                         spawns.erase(k);
                     }
             }
         },
         "assets/items/chains/BroomCloset.json: /dataList/1: levels 2 to 6 of BroomCloset can "
         "never be had"},
        {"no conversion into seed bags", "items/chains/SeedBagEmpty.json",
         [](Json& j) { j["convertItem"] = nullptr; },
         "assets/items/chains/SeedBag.json: /dataList/1: levels 2 to 6 of SeedBag can never be "
         "had"},
    };
    WithEachDamage(cases, [](const Damage& c) {
        auto problems = CheckAllContent();
        std::string all = Join(problems);
        // Stops before problems[0] is read from an empty list. ASSERT returns from the lambda
        // alone, so WithEachDamage still restores the file and goes on to the next case.
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].rfind(c.expected, 0), 0u) << all;
        const std::string expected = c.expected;
        // The chain's name is cut out of the expected message: the 4 skips the characters of " of
        // ", and the name ends before " can never". From "levels 2 to 6 of BroomCloset can never
        // be had" this leaves "BroomCloset".
        const std::size_t from = expected.find(" of ") + 4;
        const std::string chain = expected.substr(from, expected.find(" can never") - from);
        // Problem 0 is the chain's own message, so the loop starts at 1. Every later one must come
        // from a quest file and name the same chain; when no quest asks for the lost levels, the
        // loop has nothing to check.
        for (std::size_t i = 1; i < problems.size(); ++i) {
            EXPECT_NE(problems[i].find("assets/quests/"), std::string::npos) << problems[i];
            EXPECT_NE(problems[i].find(" of " + chain + " at level "), std::string::npos)
                << problems[i];
            EXPECT_NE(problems[i].find("cannot be made on the board"), std::string::npos)
                << problems[i];
        }
    });
}

TEST(BrokenContent, SyntaxErrorNamesLineAndColumn) {
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. In the second line the comma stands where a value should be, after two spaces, "id",
    // the colon and a space: column 9, hence 2:9 in the message.
    std::ofstream(dir.path() / "items/chains/Detergent.json", std::ios::trunc)
        << "{\n  \"id\": ,\n}";
    engine::Assets::SetRoot(dir.path());
    std::vector<std::string> problems;
    GameCatalogue::Load(problems);
    // The root goes back before the expectations, so nothing after this point reads the broken
    // copy.
    engine::Assets::SetRoot(RealAssets);
    EXPECT_NE(Join(problems).find("assets/items/chains/Detergent.json:2:9: not valid JSON"),
              std::string::npos)
        << Join(problems);
}

// Four files are damaged together and one check must report them all, which shows that a fault in
// one file does not hide those in the others. The messages are searched for singly and their
// number is left open.
TEST(BrokenContent, MissingTermAndBadProfileAreReported) {
    testsupport::TempFolder dir;
    std::filesystem::copy(RealAssets, dir.path(), std::filesystem::copy_options::recursive);
    Json en = Json::parse(dir.Read("i18n/en.json"));
    en.erase("item.drawer.2.desc");
    dir.Write("i18n/en.json", en.dump(2));
    Json signIn = Json::parse(dir.Read("i18n/en/signin.json"));
    signIn.erase("signin.toast.claimed");  // a term of the game's screens in Chinese only
    dir.Write("i18n/en/signin.json", signIn.dump(2));
    Json profile = Json::parse(dir.Read("Profiles/GameGeneralSettings.json"));
    profile["adChannel"] = "Unity";
    dir.Write("Profiles/GameGeneralSettings.json", profile.dump(2));
    Json atlas = Json::parse(dir.Read("ui_atlas.json"));
    atlas["sprites"][10]["shape"] = "Hexagon";
    dir.Write("ui_atlas.json", atlas.dump(2));

    engine::Assets::SetRoot(dir.path());
    std::string all = Join(CheckAllContent());
    engine::Assets::SetRoot(RealAssets);
    // A missing text is reported for the language folder and not for one file, as the texts of a
    // language are spread over several, such as en.json and en/signin.json. The message also says
    // where the term is used.
    EXPECT_NE(all.find("assets/i18n/en: no text for \"item.drawer.2.desc\" (used by "
                       "assets/items/chains/Drawer.json /dataList/1/desc)"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("\"signin.toast.claimed\""), std::string::npos) << all;
    EXPECT_NE(all.find("assets/Profiles/GameGeneralSettings.json: /adChannel"), std::string::npos)
        << all;
    EXPECT_NE(all.find("assets/ui_atlas.json: /sprites/10/shape"), std::string::npos) << all;
}
