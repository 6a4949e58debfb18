// The board's record: written as laid out on a first run, one second after the last change
// (a burst writes once), restored by grid place after a restart; a damaged save file is kept
// aside, and entries of the board record that cannot be placed are set aside one by one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/BoardGame.h"
#include "database/DB.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/save/RecordIO.h"
#include "engine/save/SaveStore.h"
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

TEST(BoardSave, OnlyTheEntriesThatCannotBePlacedAreSetAsideAndTheirLossIsTold) {
    testsupport::TempFolder saves;
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> damage;
        const char* reported;
        int col, row;      // the damaged cell, emptied
        const char* told;  // what the player reads
        int setAside;      // entries in the set-aside file
    };
    std::vector<Case> cases = {
        {"short list", [](engine::Json& b) { b.erase(b.begin() + 10, b.end()); },
         "it holds 10 cells", 3, 1, "棋盘存档有53格损坏，已清空；原内容另存在存档旁。", 0},
        {"unknown chain", [](engine::Json& b) { b[0]["itemDbo"]["typeOrId"] = "nope"; },
         "blocks[0]: itemDbo names an unknown chain \"nope\"", 0, 0,
         "棋盘存档有1格损坏，已清空，失去了：未知物品。原内容另存在存档旁。", 1},
        {"level outside the chain", [](engine::Json& b) { b[2]["itemDbo"]["level"] = 99; },
         "blocks[2]: itemDbo.level 99 is outside its chain", 2, 0,
         "棋盘存档有1格损坏，已清空，失去了：花朵。原内容另存在存档旁。", 2},
        {"repeated place", [](engine::Json& b) { b[5]["index"] = b[0]["index"]; },
         "blocks[5]: index repeats place (0, 0)", 5, 0, "棋盘存档有1格损坏，已清空，失去了：", 3},
        {"a field that does not read", [](engine::Json& b) { b[6]["itemDbo"]["level"] = "six"; },
         "/GameBoardDbo/blocks/6/itemDbo/level: expected an integer", 6, 0, "棋盘存档有1格损坏", 4},
    };
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    std::string good = saves.Read("save.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Json doc = engine::Json::parse(good);
        engine::Json blocks = doc["GameBoardDbo"]["blocks"];
        c.damage(doc["GameBoardDbo"]["blocks"]);
        saves.Write("save.json", doc.dump());
        BoardGame game(saves.path(), {}, BoardGame::View::Hall);  // the alert covers the hall
        EXPECT_TRUE(DB::LoadProblems().empty());                  // the rest of the save is sound
        EXPECT_TRUE(game.driver().Logged(c.reported));
        EXPECT_TRUE(game.driver().Logged("the saved board is damaged"));
        game.Wait(0.5);
        EXPECT_TRUE(game.driver().ShowsText(c.told));  // the player is told
        if (c.setAside == 2)
            game.driver().Screenshot(std::filesystem::path(MR_BINARY_DIR) / "screens" /
                                     "board_damaged_cell.png");
        // Every sound entry is placed; the damaged cell is empty.
        EXPECT_EQ(game.Cell(c.col, c.row), "-");
        if (c.col != 0 || c.row != 0) {
            EXPECT_EQ(game.Cell(0, 0), "SeedBag:1");
        }
        EXPECT_EQ(game.Cell(3, 0), "Flower:1");
        EXPECT_EQ(StoredBlocks(game), 63);  // and stored at once
        for (const auto& key : DB::Settings().Keys())
            EXPECT_EQ(key.find("damaged"), std::string::npos) << key;
        // The entry itself is kept beside the save.
        if (c.setAside == 0) {
            EXPECT_FALSE(saves.Exists("board-set-aside.json"));
            continue;
        }
        engine::Json aside = engine::Json::parse(saves.Read("board-set-aside.json"))["entries"];
        ASSERT_EQ(static_cast<int>(aside.size()), c.setAside);
        EXPECT_EQ(aside.back()["entry"],
                  doc["GameBoardDbo"]["blocks"][static_cast<std::size_t>(c.col + c.row * 7)]);
        EXPECT_NE(aside.back()["problem"].get<std::string>().find(c.reported), std::string::npos);
    }
}

TEST(BoardSave, TheSetAsideFileKeepsOnlyTheNewestEntries) {
    testsupport::TempFolder saves;
    {
        BoardGame first(saves.path());
        first.Wait(1.1);
    }
    engine::Json old = engine::Json::array();
    for (int i = 0; i < 200; ++i)
        old.push_back(engine::Json{{"at", i}, {"problem", "old"}, {"entry", i}});
    saves.Write("board-set-aside.json", engine::Json{{"entries", old}}.dump());
    engine::Json doc = engine::Json::parse(saves.Read("save.json"));
    doc["GameBoardDbo"]["blocks"][0]["itemDbo"]["typeOrId"] = "nope";
    saves.Write("save.json", doc.dump());
    BoardGame game(saves.path(), {}, BoardGame::View::Hall);
    engine::Json aside = engine::Json::parse(saves.Read("board-set-aside.json"))["entries"];
    ASSERT_EQ(aside.size(), 200u);
    EXPECT_EQ(aside.front()["entry"], 1);  // the oldest went
    EXPECT_EQ(aside.back()["entry"]["itemDbo"]["typeOrId"], "nope");
}

TEST(BoardSave, ASaveThatLostItsBoardIsDamagedAndTheBackupIsRestored) {
    // Without its board, a returning player's save would silently start a new board, and its
    // next write would replace the good backup.
    testsupport::TempFolder saves;
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> damage;
        const char* reported;
    };
    std::vector<Case> cases = {
        {"no cells", [](engine::Json& d) { d["GameBoardDbo"]["blocks"] = engine::Json::array(); },
         "/GameBoardDbo/blocks: expected the board's cells"},
        {"empty record", [](engine::Json& d) { d["GameBoardDbo"] = engine::Json::object(); },
         "/GameBoardDbo: expected a record with its fields"},
        {"renamed record",
         [](engine::Json& d) {
             d["GameBJardDbo"] = d["GameBoardDbo"];
             d.erase("GameBoardDbo");
         },
         "/GameBoardDbo: missing"},
    };
    {
        BoardGame first(saves.path());
        first.Drag(2, 0, 3, 0);  // a merge the backup keeps
        first.Wait(2.2);
    }
    std::string good = saves.Read("save.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Json doc = engine::Json::parse(good);
        c.damage(doc);
        for (const auto& name : saves.Files("save.json"))
            std::filesystem::remove(saves / name);
        saves.Write("save.json", doc.dump());
        saves.Write("save.json.bak", good);
        BoardGame game(saves.path(), {}, BoardGame::View::Hall);  // the alert covers the hall
        EXPECT_TRUE(game.driver().Logged(c.reported));
        game.Wait(0.3);
        EXPECT_TRUE(game.driver().ShowsText("已恢复上一次的存档"));  // the player is told
        EXPECT_EQ(game.Cell(3, 0), "Flower:2");                      // the backup's board
        auto aside = saves.Files("save.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(saves.Read(aside[0]), doc.dump());
        game.Wait(1.1);  // written again: the backup still holds the good board
        EXPECT_EQ(engine::Json::parse(saves.Read("save.json.bak"))["GameBoardDbo"],
                  engine::Json::parse(good)["GameBoardDbo"]);
    }
}

// The board by grid place: what each cell holds, in the saved record's terms.
std::map<std::string, std::string> ByPlace(const engine::Json& blocks) {
    std::map<std::string, std::string> places;
    for (const auto& b : blocks)
        places[b["index"].dump()] = b["itemDbo"].dump() + b["fogItemDbo"].dump();
    return places;
}

TEST(BoardSave, AStreamOfChangesIsOnDiskWithinFiveSeconds) {
    // A move every half second for 20 s keeps asking for a save; a kill at any moment may lose
    // only the last 5 s of what the screen showed. The moves walk the board through states
    // that do not come back, so an old file cannot pass for a new one.
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    std::mt19937 random(7);
    std::vector<std::pair<double, std::map<std::string, std::string>>> shown;
    auto showNow = [&] {
        engine::Json blocks = engine::Json::array();
        for (const auto& ref : game.board().blocks())
            blocks.push_back(engine::WriteRecord(ref.Get()->BuildDbo()));
        shown.emplace_back(engine::Time::time(), ByPlace(blocks));
    };
    showNow();
    double worst = 0;
    for (int move = 0; move < 40; ++move) {
        std::vector<std::pair<int, int>> items, empty;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 7; ++col) {
                GameBoardBlock* b = game.At(col, row);
                if (b->IsEmpty())
                    empty.emplace_back(col, row);
                else if (!b->IsLock() && b->CanDrag)
                    items.emplace_back(col, row);
            }
        auto [c1, r1] = items[random() % items.size()];
        auto [c2, r2] = empty[random() % empty.size()];
        game.Drag(c1, r1, c2, r2);
        for (int f = 0; f < 18; ++f) {
            game.driver().Step();
            showNow();
            if (!saves.Exists("save.json")) continue;
            // What a kill now would leave: the newest shown state it matches.
            auto onDisk =
                ByPlace(engine::Json::parse(saves.Read("save.json"))["GameBoardDbo"]["blocks"]);
            double now = engine::Time::time(), lost = now;
            for (auto it = shown.rbegin(); it != shown.rend(); ++it)
                if (it->second == onDisk) {
                    lost = now - it->first;
                    break;
                }
            worst = std::max(worst, lost);
        }
    }
    EXPECT_LE(worst, 5.0);
    EXPECT_GT(worst, 1.0);  // the file did lag behind the screen: the walk kept changing it
}

// The file's identity: every write renames a new file over save.json.
ino_t Inode(const testsupport::TempFolder& saves) {
    struct stat s {};
    return ::stat((saves / "save.json").c_str(), &s) == 0 ? s.st_ino : 0;
}

TEST(BoardSave, ABoardOrHallAtRestWritesNothing) {
    for (BoardGame::View view : {BoardGame::View::Board, BoardGame::View::Hall}) {
        SCOPED_TRACE(view == BoardGame::View::Board ? "board" : "hall");
        testsupport::TempFolder saves;
        BoardGame game(saves.path(), {}, view);
        game.Wait(2.5);  // the first file and the settling of the start
        const ino_t settled = Inode(saves);
        ASSERT_NE(settled, 0u);
        game.Wait(21);  // four of the board's 5-second saves and 21 ticks
        EXPECT_EQ(Inode(saves), settled);
        if (view == BoardGame::View::Board) {
            game.Drag(2, 0, 1, 0);  // a real change is still on disk within seconds
            game.Wait(2.5);
            EXPECT_NE(Inode(saves), settled);
        }
    }
}

TEST(BoardSave, AChestThatStartsOpeningIsOnDiskAtOnce) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    game.Wait(1.1);
    game.Tap(0, 2);  // the energy chest
    game.Wait(0.1);
    ASSERT_TRUE(game.driver().TapObject("UI Root/Board/ItemStatusBar/Card/BtnOpen/Face"));
    game.driver().Step();
    ASSERT_TRUE(game.Item(0, 2)->IsOpen());
    // A kill now: the saved chest is opening.
    const auto blocks = engine::Json::parse(saves.Read("save.json"))["GameBoardDbo"]["blocks"];
    const auto chest = blocks[2 * 7];
    ASSERT_EQ(chest["index"], engine::Json::parse(R"({"x":0.0,"y":2.0})"));
    EXPECT_TRUE(chest["itemDbo"]["isOpen"].get<bool>());
    EXPECT_FALSE(chest["itemDbo"]["isReady"].get<bool>());
}

}  // namespace
