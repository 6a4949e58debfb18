// The board's record: written as laid out on a first run, one second after the last change
// (a burst writes once), restored by grid place after a restart, and damaged saves kept aside
// and reported while the board starts anew.
#include <gtest/gtest.h>

#include <optional>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "engine/Json.h"
#include "support/TempFolder.h"

using namespace boardtest;
using Game::Logics::Database::DB;

namespace {

int StoredBlocks(BoardGame& game) {
    std::string text = game.StoredBoard();
    return text.empty() ? -1 : static_cast<int>(engine::Json::parse(text)["blocks"].size());
}

TEST(BoardSave, AFirstRunWritesTheLaidOutBoard) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    ASSERT_EQ(StoredBlocks(game), 63);
    auto third = engine::Json::parse(game.StoredBoard())["blocks"][2];
    EXPECT_EQ(third["index"], engine::Json::parse(R"({"x":2.0,"y":0.0})"));
    EXPECT_EQ(third["itemDbo"]["level"], 1);
    game.Wait(1.1);  // the database's tick writes the file
    EXPECT_NE(saves.Read("save.json").find("GameBoardDbo"), std::string::npos);
}

TEST(BoardSave, ABurstOfChangesIsWrittenOnceASecondAfterTheLast) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    std::string laidOut = game.StoredBoard();
    game.Drag(0, 0, 1, 0);  // a move
    game.Wait(0.5);
    game.Drag(1, 1, 0, 1);  // another, half a second later
    game.Wait(0.9);
    EXPECT_EQ(game.StoredBoard(), laidOut);  // the first request was put off
    game.Wait(0.2);
    std::string after = game.StoredBoard();
    EXPECT_NE(after, laidOut);
    game.Wait(0.5);
    EXPECT_EQ(game.StoredBoard(), after);
}

TEST(BoardSave, ARestartFromTheSavedFileRestoresTheSameBoard) {
    testsupport::TempFolder saves;
    engine::Json before;
    {
        BoardGame game(saves.path());
        game.Drag(2, 0, 3, 0);  // merge
        game.Wait(0.3);
        game.Drag(0, 0, 1, 0);  // move
        game.Wait(0.3);
        game.Drag(1, 1, 3, 0);  // swap GardenTools with the new Flower:2
        game.Wait(2.2);         // saved and written
        before = game.board().Report()["cells"];
        EXPECT_EQ(game.Cell(1, 1), "Flower:2");
    }
    BoardGame again(saves.path());
    EXPECT_EQ(again.board().Report()["cells"], before);
    EXPECT_EQ(again.Cell(1, 1), "Flower:2");
    EXPECT_EQ(again.Cell(0, 3), "Flower:2~");
    EXPECT_EQ(again.Cell(0, 5), "#");
    // Reloaded by grid place: creation order agrees with the grid again.
    for (int k = 0; k < 63; ++k)
        EXPECT_EQ(again.board().blocks()[k].Get(), again.At(k % 7, k / 7)) << k;
}

TEST(BoardSave, QuittingRightAfterAMergeKeepsIt) {
    testsupport::TempFolder saves;
    {
        BoardGame game(saves.path());
        game.Drag(2, 0, 3, 0);  // merge, then close the game before the delayed save
        game.driver().engine().Quit();
        DB::SaveAll();  // what the app does when it ends
    }
    BoardGame again(saves.path());
    EXPECT_EQ(again.Cell(3, 0), "Flower:2");
    EXPECT_EQ(again.Cell(2, 0), "-");
}

TEST(BoardSave, AnUnreadableSaveFileIsKeptAsideAndReported) {
    testsupport::TempFolder saves;
    saves.Write("save.json", "{\"GameBoardDbo\": [broken");
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);  // the alert covers the hall
    auto aside = saves.Files("save.json.damaged");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(saves.Read(aside[0]), "{\"GameBoardDbo\": [broken");
    EXPECT_FALSE(DB::LoadProblems().empty());
    EXPECT_TRUE(game.driver().Logged("存档文件无法读取，已开始新的游戏"));
    // The player is told on screen too, and the alert goes away when confirmed.
    game.Wait(0.5);
    EXPECT_TRUE(game.driver().ShowsText("存档文件无法读取，已开始新的游戏"));
    EXPECT_TRUE(game.driver().ShowsText("知道了"));
    EXPECT_EQ(game.Cell(0, 0), "SeedBag:1");  // a new game's board
    game.Wait(1.1);
    EXPECT_NE(saves.Read("save.json").find("GameBoardDbo"), std::string::npos);
    EXPECT_EQ(saves.Read(aside[0]), "{\"GameBoardDbo\": [broken");
}

TEST(BoardSave, ABoardRecordThatDoesNotFitIsKeptAsideAndTheBoardStartsAnew) {
    testsupport::TempFolder saves;
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> damage;
        const char* reported;
    };
    std::vector<Case> cases = {
        {"short list", [](engine::Json& b) { b.erase(b.begin() + 10, b.end()); },
         "it holds 10 cells"},
        {"unknown chain", [](engine::Json& b) { b[0]["itemDbo"]["typeOrId"] = "nope"; },
         "unknown chain \"nope\""},
        {"level outside the chain", [](engine::Json& b) { b[2]["itemDbo"]["level"] = 99; },
         "level 99 is outside its chain"},
        {"repeated place", [](engine::Json& b) { b[1]["index"] = b[0]["index"]; },
         "repeats place (0, 0)"},
    };
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    std::string good = saves.Read("save.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Json doc = engine::Json::parse(good);
        c.damage(doc["GameBoardDbo"]["blocks"]);
        saves.Write("save.json", doc.dump());
        BoardGame game(saves.path());
        EXPECT_TRUE(game.driver().Logged(c.reported));
        EXPECT_TRUE(game.driver().Logged("the saved board is damaged"));
        game.Wait(0.3);
        EXPECT_TRUE(game.driver().ShowsText("棋盘存档已损坏"));  // the player is told
        EXPECT_EQ(game.Cell(0, 0), "SeedBag:1");
        EXPECT_EQ(StoredBlocks(game), 63);
        bool keptAside = false;
        for (const auto& key : DB::Settings().Keys())
            if (key.rfind("GameBoardDbo.damaged-", 0) == 0)
                keptAside = DB::Settings().Find(key)->dump() == doc["GameBoardDbo"].dump();
        EXPECT_TRUE(keptAside);
    }
}

}  // namespace
