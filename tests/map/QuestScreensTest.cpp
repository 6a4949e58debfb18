// The quest screens on the real main scene: the strip of cards above the board (a ready card
// takes a tap anywhere), the detail popup's marks, and the to-do list opened from the hall
// (green rows for ready quests, as their markers; Esc closes it).
#include <gtest/gtest.h>

#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameQuestDetail.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "global/Context.h"
#include "map/MapGame.h"
#include "support/TempFolder.h"

using namespace maptest;
using namespace Game::Logics::Gameplay;
using Game::Logics::Database::DB;

namespace {

struct QuestScreens : ::testing::Test {
    testsupport::TempFolder dir;
    MapGame game{dir.path()};

    std::vector<GameQuestThumbnailCell*> Cards() {
        std::vector<GameQuestThumbnailCell*> cards;
        auto* strip = GameQuestThumbnail::current().Get();
        if (!strip) return cards;
        for (const auto& child : strip->_questContent->children())
            if (child->activeSelf())
                if (auto* card = child->GetComponent<GameQuestThumbnailCell>())
                    cards.push_back(card);
        return cards;
    }
    int RealCards() {
        int n = 0;
        for (auto* c : Cards())
            n += c->IsValid() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(QuestScreens, TheStripShowsOpenQuestsAndEmptyCardsUpToFour) {
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(RealCards(), 2);
    EXPECT_TRUE(game.driver().ShowsText("行动"));
    // The sweep opens three more: four quests fill the four cards.
    game.PlaceWanted(Q("sweep"));
    game.ShowMap();
    game.HandIn(Q("sweep"));
    game.game().ShowBoard();
    EXPECT_EQ(Cards().size(), 4u);
    EXPECT_EQ(RealCards(), 4);  // fix_sofa, wash_window, armchair and water_plant
    // The water plant opens two more: five quests, a card each and none empty.
    game.game().Drag(2, 0, 3, 0);
    game.ShowMap();
    game.HandIn(Q("water_plant"));
    game.PlaceWanted(Q("wash_window"));
    game.game().ShowBoard();
    EXPECT_EQ(Cards().size(), 5u);
    EXPECT_EQ(RealCards(), 5);
}

TEST_F(QuestScreens, ACardTurnsDoneWhenEveryItemIsHeld) {
    GameQuestThumbnailCell* plant = nullptr;
    for (auto* c : Cards())
        if (c->IsValid() && c->_quest->QuestConfig()->id == Q("water_plant")) plant = c;
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->_textBtnTitle->text, "行动");
    game.game().Drag(2, 0, 3, 0);
    EXPECT_EQ(plant->_textBtnTitle->text, "完成");
    EXPECT_TRUE(plant->_imgChecks[0]->activeSelf());
    // Its button focuses the spot on the map and opens the quest.
    game.TapOn(*plant->_btnDisplay->gameObject().parent()->Find("Button"));
    game.game().Wait(2.5);
    EXPECT_FALSE(game.BoardShown());
    EXPECT_TRUE(game.driver().ShowsText("救活盆栽"));
}

TEST_F(QuestScreens, DetailMarksFollowEarlierSlotsWhileTheCardMarksEach) {
    // The bookshelf wants old paper (level 3) and a sponge (level 2): only the second is held.
    game.PlaceWanted(Q("sweep"));
    game.ShowMap();
    game.HandIn(Q("sweep"));
    game.PlaceWanted(Q("fix_sofa"));
    game.HandIn(Q("fix_sofa"));
    game.PlaceWanted(Q("wash_window"));
    game.HandIn(Q("wash_window"));
    game.PlaceWanted(Q("rug"));
    game.HandIn(Q("rug"));
    ASSERT_TRUE(DB::questDbo().IsOpen(Q("bookshelf")));
    game.game().ShowBoard();
    game.PlaceAnywhere("Cleaning", 2);
    game.ShowMap();
    game.TapQuest(Q("bookshelf"));
    auto* detail = GameQuestDetail::current().Get();
    ASSERT_EQ(detail->_list.size(), 2u);
    EXPECT_FALSE(detail->_itemUIList[0]->Find("Image_Completed")->activeSelf());
    EXPECT_FALSE(detail->_itemUIList[1]->Find("Image_Completed")->activeSelf());
    EXPECT_TRUE(game.driver().ShowsText("现在开始"));
    ASSERT_TRUE(game.driver().TapObject("Popup Root/QuestDetail/Panel/Close"));
    game.game().Wait(0.6);
    game.game().ShowBoard();
    for (auto* c : Cards())
        if (c->IsValid() && c->_quest->QuestConfig()->id == Q("bookshelf")) {
            EXPECT_FALSE(c->_imgChecks[0]->activeSelf());
            EXPECT_TRUE(c->_imgChecks[1]->activeSelf());
        }
}

TEST_F(QuestScreens, TheToDoListListsOpenQuestsAndARowOpensItsQuest) {
    game.ShowMap();
    game.game().Wait(2);
    game.game().CloseSignIn();
    auto tapped = game.driver().TapObject("UI Root/Hall/HallButtons/BtnTodo");
    ASSERT_TRUE(tapped) << tapped.error;
    game.game().Wait(0.5);
    auto* list = GameQuestTodoList::current().Get();
    ASSERT_EQ(list->_cells.size(), 2u);
    EXPECT_TRUE(game.driver().ShowsText("打扫墙角"));
    EXPECT_TRUE(game.driver().ShowsText("等级 2"));
    EXPECT_TRUE(game.driver().ShowsText("0/1"));
    auto rowPath = std::string("Popup Root/QuestTodoList/Panel/List/Content/Row1");
    ASSERT_TRUE(game.driver().TapObject(rowPath));
    game.game().Wait(1.5);
    EXPECT_FALSE(list->isShown());
    EXPECT_TRUE(game.driver().ShowsText("救活盆栽"));  // the detail of the second quest
}

// A counter reads "1/1 ✓" once met, whatever the surplus, in the detail and the to-do list.
TEST_F(QuestScreens, ACounterMetWithItemsToSpareReadsNeedOfNeedWithACheck) {
    game.PlaceWanted(Q("sweep"));
    game.PlaceWanted(Q("sweep"));  // twice what it wants
    game.ShowMap();
    game.TapQuest(Q("sweep"));
    auto* detail = GameQuestDetail::current().Get();
    ASSERT_FALSE(detail->_list.empty());
    const int need = detail->_list[0].conf->quantity;
    const std::string met = std::to_string(need) + "/" + std::to_string(need) + " ✓";
    EXPECT_TRUE(game.driver().ShowsText(met));
    EXPECT_FALSE(game.driver().ShowsText(std::to_string(2 * need) + "/"));
    ASSERT_TRUE(game.driver().TapObject("Popup Root/QuestDetail/Panel/Close"));
    game.game().Wait(0.6);
    ASSERT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnTodo"));
    game.game().Wait(0.5);
    EXPECT_TRUE(game.driver().ShowsText(met));
}

TEST_F(QuestScreens, ACardsItemOpensTheItemUntilTheQuestIsReadyThenTheCardsQuest) {
    struct Case {
        bool ready;
        bool itemDetail;   // the item's detail panel opens
        bool questDetail;  // the map shows and the quest's detail opens
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.ready ? "ready" : "not ready");
        if (c.ready) game.game().Drag(2, 0, 3, 0);  // the herb the plant wants
        GameQuestThumbnailCell* plant = nullptr;
        for (auto* card : Cards())
            if (card->IsValid() && card->_quest->QuestConfig()->id == Q("water_plant"))
                plant = card;
        ASSERT_NE(plant, nullptr);
        ASSERT_EQ(plant->_isAllCompleted, c.ready);
        game.TapOn(*plant->_imgCellBgs[0]->gameObject().parent());
        game.game().Wait(2.5);
        auto* panel = dynamic_cast<GameItemDetail*>(
            Game::Logics::Global::Context::Of<Game::Logics::Gameplay::ItemDetailPanel>().Get());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->shown(), c.itemDetail);
        EXPECT_EQ(!game.BoardShown(), c.questDetail);
        EXPECT_EQ(GameQuestDetail::current()->isOpen(), c.questDetail);
        if (c.itemDetail) {
            ASSERT_TRUE(game.driver().TapObject("Popup Root/GameItemDetail/Panel/BtnClose"));
        }
        game.game().Wait(0.6);
    }
}

TEST_F(QuestScreens, AToDoRowIsGreenWhenItsQuestIsReadyAndEscClosesTheList) {
    game.game().Drag(2, 0, 3, 0);  // the plant's herb: its quest is ready, the corner's is not
    game.ShowMap();
    game.game().CloseSignIn();
    ASSERT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnTodo"));
    game.game().Wait(0.5);
    auto* list = GameQuestTodoList::current().Get();
    ASSERT_TRUE(list->isShown());
    ASSERT_EQ(list->_cells.size(), 2u);
    for (auto& ref : list->_cells) {
        GameQuestTodoCell& row = *ref;
        SCOPED_TRACE(row._questConfig->id);
        bool ready = row._questConfig->id == Q("water_plant");
        EXPECT_EQ(row._isCompleted, ready);
        EXPECT_EQ(row.gameObject().GetComponent<engine::Image>()->color.g >
                      row.gameObject().GetComponent<engine::Image>()->color.r + 0.05f,
                  ready);
        EXPECT_EQ(game.SpotOf(row._questConfig->id)->_questStatus->IsReady(), ready);
    }
    game.driver().engine().Service<engine::Input>().PushEscape();
    game.game().Wait(0.6);
    EXPECT_FALSE(list->isShown());
    EXPECT_FALSE(list->gameObject().activeSelf());
    EXPECT_FALSE(game.BoardShown());  // the Esc closed the list only
}

// A row scrolled out of the list's window takes no finger: a tap on it says so, and once the
// list is dragged up as a player would, the same tap opens its quest.
TEST_F(QuestScreens, AToDoRowOutOfTheListsWindowTakesNoTapUntilItIsScrolledIn) {
    const auto& category = *GameContext::Instance()->questCategory;
    for (const auto& graph : category.graphs)
        if (graph->id == "bedroom") game.map().OpenNewRoom(*graph);  // six quests at its start
    game.ShowMap();
    game.game().Wait(2);
    game.game().CloseSignIn();
    ASSERT_TRUE(game.driver().TapObject("UI Root/Hall/HallButtons/BtnTodo"));
    game.game().Wait(0.5);
    auto* list = GameQuestTodoList::current().Get();
    ASSERT_GE(list->_cells.size(), 7u);
    // The sixth row is on the screen, below the list's window (five rows show, the fifth in
    // part).
    const std::string last = "Popup Root/QuestTodoList/Panel/List/Content/Row5";
    auto tapped = game.driver().TapObject(last);
    EXPECT_FALSE(tapped);
    EXPECT_EQ(tapped.error, "cannot tap \"" + last +
                                "\": it is outside its visible area, the window of \"Popup "
                                "Root/QuestTodoList/Panel/List\" (scroll it into view first)");
    game.game().Wait(0.5);
    EXPECT_TRUE(list->isShown());  // nothing was tapped

    for (int drag = 0; drag < 3; ++drag) {
        game.driver().Drag(360, 1000, 360, 400);
        game.game().Wait(0.5);
    }
    tapped = game.driver().TapObject(last);
    ASSERT_TRUE(tapped) << tapped.error;
    game.game().Wait(1.5);
    EXPECT_FALSE(list->isShown());
    EXPECT_TRUE(GameQuestDetail::current()->isOpen());
}
