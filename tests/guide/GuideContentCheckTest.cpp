// The content check of the tutorial's scripts: the shipped seven are sound; each kind of fault
// is named with its file and path; every fixed target key the check accepts is marked in the
// real main scene on the object it names, and the map's keys find their objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "guide/GuideContentCheck.h"
#include "guide/GuideManager.h"
#include "support/TempFolder.h"

namespace {

using Game::Logics::Guide::CheckGuideScripts;
using Game::Logics::Guide::GuideScript;

// Joins the faults into one text with a line for each, so a sound set of scripts gives exactly ""
// and a failed comparison prints every fault instead of just a count.
std::string Problems(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems)
        all += p + "\n";
    return all;
}

TEST(GuideContentCheck, TheShippedScriptsAreSound) {
    // Called without arguments, the check reads the shipped scripts; the other tests pass their
    // own.
    EXPECT_EQ(Problems(CheckGuideScripts()), "");
}

TEST(GuideContentCheck, EachFaultIsNamedWithItsFileAndPath) {
    // The id of a chain the catalogue has, the one in Flower.json as the level case's message
    // shows. A valid chain lets those cases get past the ItemId check to the level and the event
    // names.
    const std::string flower = "aa53ef13-25d2-4819-85f4-5a399f35406e";
    // The commands are the JSON array text of one section, and the message is a part of the report
    // that must appear. Some messages include the file name and others begin at the path.
    struct Case {
        std::string commands;
        std::string message;
    };
    // Positions in the paths count from 0, and nested commands add their own part:
    // /Commands/0/Commands/0 is the first child of the first command. The last case puts its fault
    // at /Commands/1, the unrecorded tap that a recorded tap follows.
    const Case cases[] = {
        {R"([{"Type": "Jump"}])", "T.json: /Commands/0/Type: unknown command type \"Jump\""},
        {R"([{"Type": "Mask", "IsShow": true, "Colour": 1}])",
         "T.json: /Commands/0/Colour: \"Colour\" is no key of a \"Mask\" command"},
        {R"([{"Type": "Click", "TargetId": "BtnMoon"}])",
         "/Commands/0/TargetId: no marker of the scene has the key \"BtnMoon\""},
        {R"([{"Type": "Click", "TargetId": "Quest_livingroom.moon"}])",
         "\"Quest_livingroom.moon\" names no quest"},
        {R"([{"Type": "ItemFinger", "ItemId": "nope", "ItemLevel": 1}])",
         "/Commands/0/ItemId: \"nope\" is no chain of the catalogue"},
        {R"([{"Type": "ItemFinger", "ItemId": ")" + flower + R"(", "ItemLevel": 11}])",
         "/Commands/0/ItemLevel: level 11 is outside assets/items/chains/Flower.json"},
        {R"([{"Type": "ItemFinger", "ItemId": ")" + flower + R"(", "EventNames": ["Merge"]}])",
         "/Commands/0/EventNames/0: the game sends no event \"Merge\""},
        {R"([{"Type": "WaitEvent", "EventName": "Later"}])",
         "/Commands/0/EventName: waits for \"Later\", which neither the game nor this section "
         "sends"},
        {R"([{"Type": "CharacterDialogue", "IsShow": true, "Content": "guide.none"}])",
         "/Commands/0/Content: no zh text for \"guide.none\""},
        {R"([{"Type": "Sequence", "Commands": [{"Type": "Wait"}]}])",
         "T.json: /Commands/0/Commands/0"},
        {R"([{"Type": "Finger", "Style": 1, "Dialogue": {"Content": "guide.merge", "Bg": 1}}])",
         "/Commands/0/Dialogue/Bg: \"Bg\" is no key of a dialogue"},
        {R"([{"Type": "Mask", "IsShow": true}, {"Type": "Click", "TargetId": "Quest_Ready"},
             {"Type": "Click", "TargetId": "QuestDetail_Button", "IsRecord": true}])",
         "T.json: /Commands/1: taps \"Quest_Ready\" in a step that is not recorded"},
    };
    // Every case is checked as a section of its own with the accepted id 101, so the id adds no
    // fault and one case's fault cannot stand in for another's.
    for (const Case& c : cases) {
        std::string all = Problems(CheckGuideScripts(
            {{"T", R"({"Id": 101, "Commands": )" + c.commands + "}", "assets/Guide/T.json"}}));
        // Searched for as a part of the text, because the report carries the folder before the
        // file name and may hold further faults besides the expected one.
        EXPECT_NE(all.find(c.message), std::string::npos) << c.commands << "\n" << all;
    }
    // A WaitEvent on a name its own section sends is sound.
    EXPECT_EQ(Problems(CheckGuideScripts({{"T",
                                           R"({"Id": 101, "Commands": [
        {"Type": "SendEvent", "EventName": "Later"}, {"Type": "WaitEvent", "EventName": "Later"}]})",
                                           "assets/Guide/T.json"}})),
              "");
    // The names differ and only the id 105 is shared. The fault is put on the later script and
    // names the earlier one, so the order of the two entries matters here.
    std::string twice =
        Problems(CheckGuideScripts({{"A", R"({"Id": 105, "Commands": []})", "A.json"},
                                    {"B", R"({"Id": 105, "Commands": []})", "B.json"}}));
    EXPECT_NE(twice.find("B.json: /Id: 105 is already the id of A.json"), std::string::npos)
        << twice;
    // The text breaks off inside a key, so there is no path to report. Only the start of the
    // report is checked, that it names the file; the wording after it is left open.
    std::string cut = Problems(CheckGuideScripts({{"C", R"({"Id": 5, "Comm)", "C.json"}}));
    EXPECT_EQ(cut.rfind("C.json", 0), 0u) << cut;
}

TEST(GuideContentCheck, ASectionIdIsOneTheGameKnows) {
    // The save keys progress by these ids, and --no-guide finishes the sections by them.
    struct Case {
        // Kept as text because it is pasted unquoted into the JSON, where -101 becomes a negative
        // number. The cases cover both ends of the range, 101 and 107, and their neighbours 100
        // and 108 just outside it.
        std::string id;
        bool known;
    } cases[] = {{"101", true}, {"107", true},   {"100", false}, {"108", false},
                 {"0", false},  {"-101", false}, {"999", false}};
    for (const Case& c : cases) {
        std::string all = Problems(CheckGuideScripts(
            {{"T", R"({"Id": )" + c.id + R"(, "Commands": []})", "assets/Guide/T.json"}}));
        if (c.known) {
            // An accepted id must leave the whole report empty, which also shows that a section
            // with no commands is no fault.
            EXPECT_EQ(all, "") << c.id;
        } else {
            EXPECT_NE(
                all.find("T.json: /Id: " + c.id + " is no section id the game knows (101 to 107)"),
                std::string::npos)
                << all;
        }
    }
}

TEST(GuideContentCheck, EveryFixedTargetKeyIsMarkedInTheSceneOnItsObject) {
    // Where each key the scripts may name sits in the main scene.
    struct Placed {
        // The entries stand in the same order as GuideTargetKeys::Fixed, since the loop below
        // pairs the two lists by index.
        std::string_view key;
        const char* path;
    };
    const Placed placed[] = {
        {"BtnBoard", "UI Root/Hall/HallButtons/BtnBoard"},
        {"BtnBack", "UI Root/Hall/GameButtons/BtnBack"},
        {"BtnShop", "UI Root/Hall/HallButtons/BtnShop"},
        {"BtnInventory", "UI Root/Hall/HallButtons/BtnInventory"},
        {"BtnTodo", "UI Root/Hall/HallButtons/BtnTodo"},
        {"BtnCatManual", "UI Root/Hall/HallButtons/BtnCatManual"},
        {"BtnSignIn", "UI Root/Hall/HallButtons/BtnSignIn"},
        {"Energy", "UI Root/Hall/BasicUi/StatusBar/Energy"},
        {"ItemQueue", "UI Root/Board/ItemQueue"},
        {"InventoryItemList", "UI Root/Board/InventoryItemList"},
        {"QuestDetail_Button", "Popup Root/QuestDetail/Panel/Button"},
        {"QuestDetail_Close", "Popup Root/QuestDetail/Panel/Close"},
        {"Inventory_Close", "Popup Root/GameInventory/Panel/BtnClose"},
        {"SignIn_Claim", "Popup Root/HallPopups/HallSignIn/Panel/BtnSignIn"},
        {"SignIn_Close", "Popup Root/HallPopups/HallSignIn/Panel/BtnClose"},
    };
    const auto& fixed = Game::Logics::Global::GuideTargetKeys::Fixed;
    // This has to stop the test before the loop: the loop runs to the size of the fixed list, so a
    // key added there without a row here would read past the end of the table.
    ASSERT_EQ(std::size(placed), fixed.size());
    // Declared before the game so that it is destroyed after it, and the save folder is still
    // there while the game shuts down.
    testsupport::TempFolder saves;
    boardtest::BoardGame game{saves.path(), {}, boardtest::BoardGame::View::Hall};
    auto* manager = Game::Logics::Guide::GuideManager::Instance();
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(placed[i].key, fixed[i]);
        engine::GameObject* target = game.driver().FindObject(placed[i].path);
        ASSERT_NE(target, nullptr) << placed[i].path;
        // All markers on the object are gathered, not just the first, so that a second marker with
        // another key is noticed as well.
        std::vector<Game::Logics::Global::GuideIdMarker*> markers;  // on the object itself
        for (const auto& c : target->components())
            if (auto* m = dynamic_cast<Game::Logics::Global::GuideIdMarker*>(c.get()))
                markers.push_back(m);
        ASSERT_EQ(markers.size(), 1u) << placed[i].path;
        EXPECT_EQ(markers[0]->GetKey(), placed[i].key);
        // (A popup's marker joins the registry when the popup first opens.)
        if (std::string_view(placed[i].path).starts_with("UI Root/")) {
            // The registry must return the very marker found on the object; another object
            // carrying the same key would fail here.
            EXPECT_EQ(manager->FindTargetMarker(std::string(placed[i].key)), markers[0]);
        }
    }
    // The map's own targets: an open quest's marker and a closed cat box.
    EXPECT_NE(manager->FindTargetMarker("Quest_livingroom.water_plant"), nullptr);
    // "CatBox" is a closed box of an open room while there is one, then a cat that is out.
    for (int open = 0; open < 3; ++open) {
        // Looked up again on every pass because opening a box changes what the key points to:
        // passes 0 and 1 find the two boxes, pass 2 finds a cat.
        auto* marker = manager->FindTargetMarker("CatBox");
        ASSERT_NE(marker, nullptr) << open;
        auto* box = marker->gameObject().GetComponent<Game::Logics::Gameplay::GameCatBox>();
        if (open == 2) {
            EXPECT_EQ(box, nullptr) << "the living room's two boxes are open";
            EXPECT_NE(marker->gameObject().GetComponent<Game::Logics::Gameplay::GameCharacter>(),
                      nullptr);
            // Leaves before the lines below, which need a box; on this pass the marker sits on a
            // character and box is null.
            break;
        }
        ASSERT_NE(box, nullptr) << open;
        // Opens the box the way the tutorial would, and the wait gives the box time to open before
        // the key is looked up again.
        box->OnGuideCall();
        game.Wait(3);
    }
}

}  // namespace
