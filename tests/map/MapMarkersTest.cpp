// The markers on the map, played on the real main scene: a handed-in quest's marker goes
// whatever the quest's kind, every marker shown opens its own quest, a quest that opens
// already completable points so at once (as its card says "完成"), a locked quest never points
// ready, and a marker shows the items its quest wants. `state`'s map.markers lists what the
// player sees.
#include <gtest/gtest.h>

#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/text/TextSystem.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "global/LocalizationMaster.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameQuestConfig;
using Game::Logics::Gameplay::GameQuestDetail;
using Game::Logics::Gameplay::GameQuestThumbnail;
using Game::Logics::Gameplay::GameQuestThumbnailCell;

namespace {

struct MapMarkers : ::testing::Test {
    testsupport::TempFolder dir;
    MapGame game{dir.path()};

    engine::Json Markers() {
        return game.driver().engine().Service<engine::StateReport>().Collect()["map"]["markers"];
    }
    std::string MarkerOf(const std::string& spot) {
        for (const auto& m : Markers())
            if (m["spot"] == "Spot_" + spot) return m["quest"].get<std::string>();
        return "";
    }
    bool Ready(const std::string& questId) {
        for (const auto& m : Markers())
            if (m["quest"] == questId) return m["ready"].get<bool>();
        ADD_FAILURE() << "no marker shows " << questId;
        return false;
    }
    bool MarkerObjectShown(const std::string& spot) {
        GameQuest* s = game.Spot(spot);
        engine::GameObject* marker = s ? s->_questStatus->gameObject().parent() : nullptr;
        return marker && marker->activeInHierarchy();
    }
    // Taps every marker shown and checks that its detail popup shows its own quest.
    void EveryMarkerOpensItsOwnQuest() {
        for (const auto& m : Markers()) {
            const std::string id = m["quest"].get<std::string>();
            SCOPED_TRACE(id);
            game.TapQuest(id);
            GameQuestDetail* detail = GameQuestDetail::current().Get();
            ASSERT_TRUE(detail && detail->isOpen());
            const GameQuestConfig* quest = detail->_quest->QuestConfig();
            ASSERT_NE(quest, nullptr);
            EXPECT_EQ(quest->id, id);
            EXPECT_EQ(detail->_textQuestTitle->text,
                      Game::Logics::Global::LocalizationMaster::GetLocalization(quest->questTitle));
            ASSERT_TRUE(game.driver().TapObject("Popup Root/QuestDetail/Panel/Close"));
            game.game().Wait(0.6);
        }
    }
};

}  // namespace

TEST_F(MapMarkers, AHandedInQuestsMarkerGoesWhateverItsKindAndEveryOtherOpensItsOwnQuest) {
    // The living room's quests in an order that opens each, of every kind but Unlock.
    struct Case {
        const char* quest;
        const char* spot;
    };
    const Case cases[] = {
        {"sweep", "Corner"},        // Clean
        {"water_plant", nullptr},   // MergeGoal; the flowerpot follows on the same spot
        {"fix_sofa", "Sofa"},       // Fix
        {"wash_window", "Window"},  // Clean
        {"flowerpot", "PlantStand"}, {"rug", "Rug"},  // MergeGrid
    };
    game.ShowMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        game.PlaceWanted(Q(c.quest));
        game.HandIn(Q(c.quest));
        ASSERT_TRUE(DB::questDbo().IsCompleted(Q(c.quest)));
        for (const auto& m : Markers())
            EXPECT_NE(m["quest"], Q(c.quest)) << m.dump();
        if (c.spot) {
            EXPECT_EQ(MarkerOf(c.spot), "");
            EXPECT_FALSE(MarkerObjectShown(c.spot));
        }
        EveryMarkerOpensItsOwnQuest();
    }
    EXPECT_EQ(MarkerOf("PlantStand"), "");
    // The markers left are the open quests', one each (the lamp's, waiting for level 2, too).
    std::vector<std::string> shown, open;
    for (const auto& m : Markers())
        shown.push_back(m["quest"].get<std::string>());
    for (const auto& ref : game.map()._allQuests)
        if (GameQuest* spot = ref.Get(); spot->IsOpen() && !spot->IsCompleted())
            open.push_back(spot->QuestConfig()->id);
    EXPECT_EQ(open,
              (std::vector<std::string>{Q("lamp"), Q("bookshelf"), Q("armchair"), Q("cat_bed")}));
    EXPECT_EQ(shown, open);
}

TEST_F(MapMarkers, AQuestThatOpensCompletableSaysSoOnItsMarkerAsOnItsCard) {
    game.PlaceWanted(Q("water_plant"));
    game.PlaceWanted(Q("flowerpot"));  // its follower's pot is already there
    game.ShowMap();
    game.HandIn(Q("water_plant"));
    ASSERT_EQ(MarkerOf("PlantStand"), Q("flowerpot"));
    EXPECT_TRUE(Ready(Q("flowerpot")));
    EXPECT_EQ(game.Pointer(Q("flowerpot")), "PointerCanComplete");
    game.game().ShowBoard();
    GameQuestThumbnail* strip = GameQuestThumbnail::current().Get();
    ASSERT_NE(strip, nullptr);
    bool cardReady = false;
    for (const auto& card : strip->_questContent->children())
        if (auto* cell = card->GetComponent<GameQuestThumbnailCell>();
            cell && cell->_quest && cell->_quest->QuestConfig()->id == Q("flowerpot"))
            cardReady = cell->_isAllCompleted;
    EXPECT_TRUE(cardReady);
}

TEST_F(MapMarkers, ALockedQuestNeverPointsReadyWhateverTheBoardHolds) {
    game.PlaceWanted(Q("water_plant"));
    game.ShowMap();
    game.HandIn(Q("water_plant"));
    game.PlaceWanted(Q("flowerpot"));
    game.HandIn(Q("flowerpot"));
    ASSERT_EQ(MarkerOf("Lamp"), Q("lamp"));
    game.PlaceWanted(Q("lamp"));  // the board changes while the lamp waits for level 2
    EXPECT_FALSE(Ready(Q("lamp")));
    EXPECT_EQ(game.Pointer(Q("lamp")), "IdlePointer");
    DB::player().ChangeLevel(true);
    game.game().Wait(0.5);
    EXPECT_TRUE(Ready(Q("lamp")));
}

TEST_F(MapMarkers, AMarkerShowsTheItemItsQuestWants) {
    auto& text = game.driver().engine().Service<engine::TextSystem>();
    for (const char* key : {"sweep", "water_plant"}) {
        SCOPED_TRACE(key);
        GameQuest* spot = game.SpotOf(Q(key));
        ASSERT_NE(spot, nullptr);
        const auto& cond = spot->QuestConfig()->mergeConditions.front();
        engine::Image& icon = *spot->_questStatus->_icon;
        EXPECT_EQ(icon.sprite, text.Emoji(*cond.prefab->LookOf(cond.level),
                                          static_cast<int>(icon.gameObject().rect.size.y * 2)));
    }
    // A kind other than MergeGoal wears its badge too.
    EXPECT_TRUE(game.SpotOf(Q("sweep"))->_questStatus->_kindBadge->activeSelf());
    EXPECT_FALSE(game.SpotOf(Q("water_plant"))->_questStatus->_kindBadge->activeSelf());
}
