// Every screen in both languages, on the real main scene: each screen and popup is opened as
// a player opens it (or as the game opens it, for the notices), and every text it shows is
// checked (ShownTextCheck.h): no text of the other language, none past its box, no word split,
// Chinese lines by their line-start and line-end rules. The screens are visited in Chinese,
// after a live switch to English in the settings, after a switch back, and after a restart
// in each language (the game then starts in the language it remembered).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "config/role/GameRoles.h"
#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"
#include "database/character/GameCharacterDbo.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/LocalizedText.h"
#include "gameplay/bag/GameItemDetail.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameRoleDetail.h"
#include "global/Context.h"
#include "hall/HallCatManual.h"
#include "hall/HallCtl.h"
#include "lang/ShownTextCheck.h"
#include "shop/GameShopAdFreeMore.h"
#include "support/TempFolder.h"

namespace {

using boardtest::BoardGame;
using engine::Language;
using Game::Logics::Database::DB;
using Game::Logics::Gameplay::GameContext;

constexpr const char* Hall = "UI Root/Hall/HallButtons/";
constexpr const char* Settings = "Popup Root/HallPopups/HallSettings/Panel/";

struct Visit {
    BoardGame& game;
    engine::testkit::Driver& d;
    std::vector<std::string>& problems;
    Language language;

    void Tap(const std::string& path) {
        auto tapped = d.TapObject(path);
        ASSERT_TRUE(tapped) << tapped.error;
        d.StepSeconds(0.5);  // the popup has scaled in
    }
    void Back(int times = 1) {
        for (int i = 0; i < times; ++i) {
            d.engine().Service<engine::Input>().PushEscape();
            d.StepSeconds(0.5);
        }
    }
    void Check(const std::string& screen) {
        for (const std::string& p : langtest::ShownTextProblems(language))
            problems.push_back(screen + ": " + p);
    }
    // Every text of a list, the part scrolled out of view too.
    void CheckAllUnder(const std::string& screen, const engine::GameObject& object) {
        if (!object.activeSelf()) return;
        if (auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty())
            for (const std::string& p : langtest::TextProblems(*text, language))
                problems.push_back(screen + ": " + p);
        for (const auto& child : object.children())
            CheckAllUnder(screen, *child);
    }
};

struct Screen {
    const char* name;
    std::function<void(Visit&)> visit;  // opens the screen, checks it, closes it
};

// Opens the screen by taps, checks it, goes back `backs` times and taps `closes`.
Screen Tapped(const char* name, std::vector<std::string> taps, int backs = 1,
              std::vector<std::string> closes = {}) {
    return {name, [name, taps, backs, closes](Visit& v) {
                for (const auto& t : taps)
                    v.Tap(t);
                v.Check(name);
                v.Back(backs);
                for (const auto& t : closes)
                    v.Tap(t);
            }};
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"hall", [](Visit& v) { v.Check("hall"); }},
        Tapped("sign-in", {std::string(Hall) + "BtnSignIn"}),
        Tapped("level rewards", {"UI Root/Hall/BasicUi/StatusBar/Level"}),
        Tapped("settings", {std::string(Hall) + "BtnSettings"}),
        {"shop",
         [](Visit& v) {
             v.Tap(std::string(Hall) + "BtnShop");
             v.Check("shop");
             v.CheckAllUnder("shop's cards", *v.d.FindObject("UI Root/Hall/Shop/Scroll/Content"));
             v.Back();
         }},
        {"the shop's offer of more for one more ad",
         [](Visit& v) {
             bool shown = false;
             for (const auto& category : GameContext::Instance()->shopConfig->gameShopCategories)
                 if (category.goodsList.size() >= 2 &&
                     category.category == Game::Logics::Gameplay::GameShopCategory::AdFreeGold) {
                     auto* popup = Game::Logics::Shop::GameShopAdFreeMore::instance().Get();
                     ASSERT_NE(popup, nullptr);
                     popup->Init(category.goodsList[0], category.goodsList[1], [](const auto&) {});
                     v.d.StepSeconds(0.5);
                     v.Check("more for one more ad");
                     shown = true;
                     popup->Close();
                     v.d.StepSeconds(0.5);
                 }
             EXPECT_TRUE(shown);
         }},
        Tapped("to-do list", {std::string(Hall) + "BtnTodo"}, 0,
               {"Popup Root/QuestTodoList/Panel/Close"}),
        {"quest",
         [](Visit& v) {
             v.Tap(std::string(Hall) + "BtnTodo");
             v.Tap("Popup Root/QuestTodoList/Panel/List/Content/Row1");
             v.d.StepSeconds(1);  // the map moves onto the quest's spot, then its popup opens
             v.Check("quest");
             v.Tap("Popup Root/QuestDetail/Panel/Close");
         }},
        Tapped("bag", {std::string(Hall) + "BtnInventory"}),
        Tapped("cat manual", {std::string(Hall) + "BtnCatManual"}),
        Tapped("a cat of the manual",
               {std::string(Hall) + "BtnCatManual", "Popup Root/HallCatManual/Panel/List/Cell1"},
               2),
        {"every cat's popup",
         [](Visit& v) {
             // As the cat is met, and once the day's petting, combing and gift are done.
             for (bool done : {false, true})
                 for (const auto& role : GameContext::Instance()->roles->roles) {
                     DB::characterDbo().TryAddCharacterInfo(role->id);
                     auto& info = *DB::characterDbo().FindCharacterInfo(role->id);
                     info.isTouch = info.isComb = info.isReceivedReward = done;
                     Game::Logics::Gameplay::GameRoleDetail::Find()->Show(*role);
                     v.d.StepSeconds(0.5);
                     v.Check("cat popup " + role->id + (done ? " (all done today)" : ""));
                     v.Back();
                 }
         }},
        {"the notice that every cat is found",
         [](Visit& v) {
             Game::Logics::Hall::HallClearAllTip::Find()->Show();
             v.d.StepSeconds(0.5);
             v.Check("every cat found");
             v.Back();
         }},
        {"board",
         [](Visit& v) {
             v.game.ShowBoard();
             // A spawner, a half-fogged item (its unlock offer), a chest and a plain item.
             for (auto [col, row] : {std::pair{0, 0}, {0, 3}, {6, 2}, {2, 0}}) {
                 v.game.Tap(col, row);
                 v.d.StepSeconds(0.3);
                 v.Check("board, cell " + std::to_string(col) + "," + std::to_string(row));
             }
         }},
        {"the item panel of every chain",
         [](Visit& v) {
             auto* detail = dynamic_cast<Game::Logics::Gameplay::GameItemDetail*>(
                 Game::Logics::Global::Context::Of<Game::Logics::Gameplay::ItemDetailPanel>()
                     .Get());
             ASSERT_NE(detail, nullptr);
             for (const auto& chain : GameContext::Instance()->catalogue->chains()) {
                 DB::itemUnlockDbo().AddNewUnlockItem(chain->id,
                                                      static_cast<int>(chain->dataList.size()));
                 detail->Show(static_cast<int>(chain->dataList.size()), *chain);
                 v.d.StepSeconds(0.5);
                 v.Check("item panel " + chain->id);
                 v.Back();
             }
         }},
        {"the status bar of every item",
         [](Visit& v) {
             // The bar's name and description elements show each item's texts in turn.
             auto* name = v.d.FindObject("UI Root/Board/ItemStatusBar/Card/Text_Name");
             auto* desc = v.d.FindObject("UI Root/Board/ItemStatusBar/Card/Text_Desc");
             ASSERT_TRUE(name && desc);
             for (const auto& chain : GameContext::Instance()->catalogue->chains())
                 for (const auto& data : chain->dataList) {
                     engine::LocalizedText::Attach(*name->GetComponent<engine::Text>(), data.name);
                     engine::LocalizedText::Attach(*desc->GetComponent<engine::Text>(), data.desc);
                     v.Check("status bar " + data.name);
                 }
             v.Back();  // to the hall, behind the transition
             v.d.StepSeconds(1.5);
             v.game.CloseSignIn();  // offered again on the way back
         }},
    };
    return screens;
}

std::vector<std::string> VisitAll(BoardGame& game, Language language) {
    std::vector<std::string> problems;
    EXPECT_EQ(engine::Localization::Get().language(), language);
    Visit v{game, game.driver(), problems, language};
    for (const Screen& s : Screens()) {
        SCOPED_TRACE(s.name);
        s.visit(v);
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += p + "\n";
    return out;
}

void Choose(BoardGame& game, const char* button) {
    auto& d = game.driver();
    ASSERT_TRUE(d.TapObject(std::string(Hall) + "BtnSettings"));
    d.StepSeconds(0.5);
    ASSERT_TRUE(d.TapObject(std::string(Settings) + button + "/Face"));
    d.Step(2);
    ASSERT_TRUE(d.TapObject(std::string(Settings) + "BtnClose"));
    d.StepSeconds(0.5);
}

struct ScreenLanguage : ::testing::Test {
    testsupport::TempFolder saves;
    engine::testkit::DriverOptions Fast() {
        engine::testkit::DriverOptions o;
        o.dt = 1.0f / 20;  // the popups' animations in fewer frames; what they show is the same
        return o;
    }
};

TEST_F(ScreenLanguage, EveryScreenShowsItsLanguageAfterALiveSwitchEachWay) {
    BoardGame game(saves.path(), Fast(), BoardGame::View::Hall);
    EXPECT_EQ(Lines(VisitAll(game, Language::Chinese)), "");
    Choose(game, "BtnEnglish");
    EXPECT_EQ(Lines(VisitAll(game, Language::English)), "");
    Choose(game, "BtnChinese");
    EXPECT_EQ(Lines(VisitAll(game, Language::Chinese)), "");
}

TEST_F(ScreenLanguage, EveryScreenShowsTheRememberedLanguageAfterARestart) {
    for (const char* button : {"BtnEnglish", "BtnChinese"}) {
        SCOPED_TRACE(button);
        {
            BoardGame game(saves.path(), Fast(), BoardGame::View::Hall);
            Choose(game, button);
            DB::ForceSave();
        }
        BoardGame game(saves.path(), Fast(), BoardGame::View::Hall);
        Language language =
            std::string(button) == "BtnEnglish" ? Language::English : Language::Chinese;
        EXPECT_EQ(Lines(VisitAll(game, language)), "");
    }
}

}  // namespace

namespace {

TEST(CatBubble, ALineShownWhenTheLanguageChangesFollowsIt) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);
    auto* bubble = engine::FindObjectOfType<Game::Logics::Gameplay::GameCharacterBubble>();
    ASSERT_NE(bubble, nullptr);
    bubble->ShowTerm(Game::Logics::Gameplay::GameCharacter::AttentionLine);  // as a cat asks
    game.driver().StepSeconds(0.5);
    auto& terms = engine::Localization::Get();
    const std::string* english =
        terms.Find(Game::Logics::Gameplay::GameCharacter::AttentionLine, Language::English);
    ASSERT_NE(english, nullptr);
    Choose(game, "BtnEnglish");
    EXPECT_EQ(bubble->_textContent->text, *english);
}

}  // namespace
