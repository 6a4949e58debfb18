// Damaged saves: a table of ways a real save.json can be damaged, each put in place of the file
// of a played session while its good backup stays beside it. The game never crashes or hangs,
// keeps the damaged bytes (or the thing in the file's place) aside, restores the backup, tells
// the player, and its state line stays valid JSON and UTF-8. A damaged cell of an otherwise
// sound file costs only that cell: the board sets its entry aside and says what was lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/Json.h"
#include "gameplay/board/GameBoard.h"
#include "support/TempFolder.h"
#include "tests/app/ScriptRun.h"

using engine::Json;
namespace fs = std::filesystem;

namespace {

// A played session's save: a merge and two spawns, written twice (so a backup exists too).
std::string PlayedSave(const testsupport::TempFolder& dir) {
    std::ostringstream out;
    App::Session session(scripttest::Headless(dir.path(), "played.txt"), out);
    const std::string script =
        "wait 3\n"
        "back\n"  // closes the day's sign-in
        "wait 0.5\n"
        "tap-object UI Root/Hall/HallButtons/BtnBoard\n"
        "wait 1.5\n"
        "drag-cell 2 0 3 0\n"
        "wait 2.2\n"
        "tap-cell 0 0\n"
        "wait 0.5\n"
        "tap-cell 0 0\n"
        "wait 2.2\n";
    const auto commands = App::ScriptCommands::Default();
    session.Run(App::ParseScript(script, "played.txt", commands), commands);
    return dir.Read("save.json");
}

// Runs frames until the main scene's board has loaded its record, and a few more so that the
// start's alert shows.
void WaitForTheBoard(App::Session& session) {
    for (int frame = 0; frame < 600; ++frame) {
        auto* board = engine::FindObjectOfType<Game::Logics::Gameplay::GameBoard>();
        if (board && board->loaded()) break;
        session.Frame();
    }
    session.Wait(0.5);
}

struct Damage {
    std::string what;
    // Puts the damaged thing in place of save.json in `dir`, given the good save's text;
    // returns the bytes it wrote (empty when it is not a file).
    std::function<std::string(const testsupport::TempFolder& dir, const std::string& good)> apply;
    // A damaged cell of a sound board costs only that cell (the board sets it aside when it
    // loads): its grid place, or -1 when the whole file is damaged.
    int cell = -1;
};

Damage Bytes(std::string what, std::function<std::string(std::string)> change) {
    return {std::move(what), [change](const testsupport::TempFolder& dir, const std::string& good) {
                std::string bytes = change(good);
                dir.Write("save.json", bytes);
                return bytes;
            }};
}

Damage Doc(std::string what, std::function<void(Json&)> change) {
    return Bytes(std::move(what), [change](std::string good) {
        Json doc = Json::parse(good);
        change(doc);
        return doc.dump();
    });
}

// A damage of one board cell, the entry at `index` of the stored list (the played board's
// cells never moved, so that is also its grid place).
Damage CellDoc(std::string what, std::size_t index, std::function<void(Json&)> change) {
    Damage d = Doc(std::move(what),
                   [index, change](Json& doc) { change(doc["GameBoardDbo"]["blocks"][index]); });
    d.cell = static_cast<int>(index);
    return d;
}

std::vector<Damage> Table(const std::string& good) {
    std::vector<Damage> t = {
        Bytes("empty file", [](std::string) { return std::string(); }),
        Bytes("truncated to half", [](std::string s) { return s.substr(0, s.size() / 2); }),
        Bytes("truncated by one byte", [](std::string s) { return s.substr(0, s.size() - 2); }),
        Bytes("flipped byte in the structure",
              [](std::string s) {
                  s[s.find("\"KeyPlayerDBO\":") + 14] ^= 0x01;  // ':' becomes ';'
                  return s;
              }),
        Bytes("flipped byte in a record's key",
              [](std::string s) {
                  s[s.find("GameBoardDbo") + 5] ^= 0x20;  // GameBoardDbo -> GameBOardDbo
                  return s;
              }),
        Bytes("garbage",
              [](std::string s) {
                  std::string g;
                  for (std::size_t i = 0; i < s.size() && i < 4096; ++i)
                      g += static_cast<char>((i * 7919 + 13) % 256);
                  return g;
              }),
        Bytes("invalid UTF-8 inside a string",
              [](std::string s) {
                  auto at = s.find("\"localVer\":\"") + 12;
                  return s.insert(at, "\xff\xfe\xc3(");
              }),
        Bytes("nested 50,000 levels deep",
              [](std::string s) {
                  auto at = s.find("\"localVer\":") + 11;
                  return s.insert(at, std::string(50000, '[') + std::string(50000, ']') + ",");
              }),
        Bytes("a number beyond a double",
              [](std::string s) {
                  auto at = s.find("\"gold\":") + 7;
                  return s.insert(at, "1e400,\"goldWas\":");
              }),
        Doc("a time past any clock",
            [](Json& d) { d["KeyPlayerDBO"]["lastLoginTime"] = 18446744073709551615ull; }),
        Doc("no records", [](Json& d) { d = Json::object(); }),
        Doc("not an object", [](Json& d) { d = Json::array({d}); }),
        Doc("player record missing", [](Json& d) { d.erase("KeyPlayerDBO"); }),
        Doc("board record missing", [](Json& d) { d.erase("GameBoardDbo"); }),
        Doc("player record renamed",
            [](Json& d) {
                d["KeyPlayerDBP"] = d["KeyPlayerDBO"];
                d.erase("KeyPlayerDBO");
            }),
        Doc("empty player record", [](Json& d) { d["KeyPlayerDBO"] = Json::object(); }),
        Doc("empty board record", [](Json& d) { d["GameBoardDbo"] = Json::object(); }),
        Doc("board without cells", [](Json& d) { d["GameBoardDbo"]["blocks"] = Json::array(); }),
        Doc("empty discovery record", [](Json& d) { d["itemUnlockDbo"] = Json::object(); }),
        Doc("discovery record missing", [](Json& d) { d.erase("itemUnlockDbo"); }),
        CellDoc("a cell of the wrong type", 0, [](Json& c) { c = 7; }),
        {"a FIFO",
         [](const testsupport::TempFolder& dir, const std::string&) {
             ::mkfifo((dir / "save.json").c_str(), 0644);
             return std::string();
         }},
        {"a folder",
         [](const testsupport::TempFolder& dir, const std::string&) {
             fs::create_directory(dir / "save.json");
             return std::string();
         }},
        {"a device",
         [](const testsupport::TempFolder& dir, const std::string&) {
             fs::create_symlink("/dev/zero", dir / "save.json");
             return std::string();
         }},
    };
    // Every field of every record with a value of the wrong type.
    Json doc = Json::parse(good);
    for (const auto& [key, record] : doc.items())
        for (const auto& [field, value] : record.items()) {
            std::string k = key, f = field;
            Json wrong = value.is_string() ? Json(5) : Json("x");
            t.push_back(Doc(key + "." + field + " of the wrong type",
                            [k, f, wrong](Json& d) { d[k][f] = wrong; }));
        }
    // ... and every field of a board cell, its item and its fog.
    const Json& cells = doc["GameBoardDbo"]["blocks"];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Json& c = cells[i];
        if (c["itemDbo"].is_null() || c["fogItemDbo"].is_null()) continue;
        for (const char* part : {"itemDbo", "fogItemDbo"})
            for (const auto& [field, value] : c[part].items()) {
                std::string p = part, f = field;
                Json wrong = value.is_string() ? Json(5) : Json("x");
                t.push_back(CellDoc("a cell's " + p + "." + f + " of the wrong type", i,
                                    [p, f, wrong](Json& c) { c[p][f] = wrong; }));
            }
        break;
    }
    t.push_back(CellDoc("a cell's index of the wrong type", 0, [](Json& c) { c["index"] = "x"; }));
    return t;
}

TEST(DamagedSave, EveryKindOfDamageIsKeptAsideTheBackupRestoredAndThePlayerTold) {
    testsupport::TempFolder played;
    const std::string good = PlayedSave(played);
    Json goodBoard;
    {
        std::ostringstream out;
        App::Session again(scripttest::Headless(played.path()), out);
        WaitForTheBoard(again);
        again.PrintState();
        goodBoard = Json::parse(out.str())["board"]["cells"];
    }
    const std::vector<Damage> table = Table(good);
    std::printf("damaged saves: %zu kinds of damage\n", table.size());
    for (const Damage& damage : table) {
        SCOPED_TRACE(damage.what);
        testsupport::TempFolder dir;
        dir.Write("save.json.bak", good);
        std::string bytes = damage.apply(dir, good);
        const bool isFile = fs::is_regular_file(fs::symlink_status(dir / "save.json"));

        std::ostringstream out;
        App::Session session(scripttest::Headless(dir.path()), out);
        WaitForTheBoard(session);
        ASSERT_NO_THROW(session.PrintState());
        Json state;
        ASSERT_NO_THROW(state = Json::parse(out.str())) << "the state line is not valid JSON";
        if (damage.cell >= 0) {
            // The rest of the file is sound: every other cell is placed, the damaged one is
            // emptied, its entry kept beside the save, and the player told what was lost.
            Json expected = goodBoard;
            Json& emptied = expected[static_cast<std::size_t>(damage.cell)];
            emptied = Json{{"col", emptied["col"]},
                           {"row", emptied["row"]},
                           {"fog", nullptr},
                           {"item", nullptr}};
            EXPECT_EQ(state["board"]["cells"], expected);
            EXPECT_TRUE(state["save"]["problems"].empty());
            EXPECT_NE(state["screen"]["texts"].dump().find("棋盘存档有1格损坏"), std::string::npos);
            Json aside = Json::parse(dir.Read("board-set-aside.json"))["entries"];
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0]["entry"],
                      Json::parse(
                          bytes)["GameBoardDbo"]["blocks"][static_cast<std::size_t>(damage.cell)]);
            EXPECT_TRUE(dir.Files("save.json.damaged-").empty());
            continue;
        }
        // The backup's game, and the player is told.
        EXPECT_EQ(state["board"]["cells"], goodBoard);
        EXPECT_FALSE(state["save"]["problems"].empty());
        EXPECT_NE(state["screen"]["texts"].dump().find("已恢复上一次的存档"), std::string::npos);
        // The damaged thing is kept aside as it was.
        auto kept = dir.Files("save.json.damaged-");
        ASSERT_EQ(kept.size(), 1u);
        if (isFile) {
            EXPECT_EQ(dir.Read(kept[0]), bytes);
        }
        // Playing on writes a new save; the good backup is still there.
        session.Wait(1.2);
        EXPECT_NO_THROW(Json::parse(dir.Read("save.json")));
        EXPECT_EQ(Json::parse(dir.Read("save.json.bak"))["GameBoardDbo"],
                  Json::parse(good)["GameBoardDbo"]);
    }
}

}  // namespace
