// Damaged saves: a table of ways a real save.json can be damaged, each put in place of the file
// of a played session while its good backup stays beside it. The game never crashes or hangs,
// keeps the damaged bytes (or the thing in the file's place) aside, restores the backup, tells
// the player, and its state line stays valid JSON and UTF-8. A damaged cell of an otherwise
// sound file costs only that cell: the board sets its entry aside and says what was lost; a
// damaged item of the bag or the queue likewise costs only that item. A second table damages
// every field of every record (missing, of the wrong type, out of range, an unknown id).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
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

// What the game makes of a damaged save.
enum class Outcome {
    Restored,  // the whole file is damaged: kept aside, the backup restored, the player told
    Cell,      // a board cell costs only that cell: set aside by the board, the player told
    Item,      // a bag or queue item costs only that item: set aside, the player told
    Kept,      // an id the game does not know is no damage: kept as it was, nothing reset
    Added,     // a field records gained later, missing: no damage, read as its default
};

struct Damage {
    std::string what;
    // Puts the damaged thing in place of save.json in `dir`, given the good save's text;
    // returns the bytes it wrote (empty when it is not a file).
    std::function<std::string(const testsupport::TempFolder& dir, const std::string& good)> apply;
    Outcome outcome = Outcome::Restored;
    // Cell: the damaged cell's grid place. Item: the record whose only item is damaged. Kept:
    // the JSON pointer of the unknown id, which must still be in the saved file. Added: the
    // JSON pointer of the missing field.
    int cell = -1;
    std::string where;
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
    d.outcome = Outcome::Cell;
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

constexpr const char* Flower = "aa53ef13-25d2-4819-85f4-5a399f35406e";

// The played save with every record the game keeps, each holding an entry of each kind: an
// item in the bag and in the queue, a stock left, a tutorial step and scripted spawn, a claimed
// sign-in day and the settings.
std::string WithEveryRecord(const std::string& played) {
    Json doc = Json::parse(played);
    const Json item = doc["GameBoardDbo"]["blocks"][0]["itemDbo"];
    doc["inventoryDbo"]["itemConfigs"] = Json::array({item});
    doc["itemQueueDbo"] = {{"itemConfigs", Json::array({item})}};
    const std::string line = doc["GameShopDbo"]["shopInfos"]["0"]["goodsIds"][0];
    doc["GameShopDbo"]["goodsMap"][line] = {{"id", line}, {"stock", 0}};
    doc["guideDbo"] = {{"guideIds", Json::array({101})},
                       {"guideStep", {{"102", Json::array({0})}}},
                       {"guideSpawns", Json::array({{{"itemId", Flower}, {"level", 1}}})}};
    doc["activityDbo"] = {{"signIn", {{"day", 1}, {"isUsed", true}}}};
    doc["settingsDbo"] = {{"language", "zh"}, {"soundOn", true}};
    return doc.dump();
}

// Members of these objects are entries keyed by id or number, not fields.
bool IsKeyedMap(const std::string& name) {
    for (const char* map : {"questInfoDic", "goodsMap", "shopInfos", "characterInfos", "guideStep",
                            "unlockItems", "spawnItemRecords"})
        if (name == map) return true;
    return false;
}

// One item of the bag's or the queue's costs only that item.
Damage Classified(Damage d, const std::string& pointer) {
    for (const char* record : {"inventoryDbo", "itemQueueDbo"})
        if (const std::string item = "/" + std::string(record) + "/itemConfigs/0";
            pointer == item || pointer.rfind(item + "/", 0) == 0) {
            d.outcome = Outcome::Item;
            d.where = record;
        }
    return d;
}

// `change` made to the value at `pointer`.
Damage At(std::string what, const std::string& pointer, std::function<void(Json&)> change) {
    return Classified(
        Doc(std::move(what),
            [pointer, change](Json& doc) { change(doc.at(Json::json_pointer(pointer))); }),
        pointer);
}

// The member at `pointer` gone.
Damage Missing(const std::string& pointer) {
    return Classified(Doc(pointer + " missing",
                          [pointer](Json& doc) {
                              Json::json_pointer at(pointer);
                              doc.at(at.parent_pointer()).erase(at.back());
                          }),
                      pointer);
}

// A value of another type than `value`'s.
Json WrongType(const Json& value) {
    return value.is_string() ? Json(5) : Json("x");
}

// Fields records gained after saves without them were made: missing is no damage.
bool IsAddedField(const std::string& name) {
    return name == "giftsToday";
}

// The cases of the value at `pointer` (named `name`) and of everything inside it. A field (not
// an entry of a keyed map) may also go missing.
void AddCases(std::vector<Damage>& t, const std::string& pointer, const std::string& name,
              const Json& value, bool isField) {
    if (isField && IsAddedField(name)) {
        Damage missing = Missing(pointer);
        missing.outcome = Outcome::Added;
        missing.where = pointer;
        t.push_back(std::move(missing));
    } else if (isField) {
        t.push_back(Missing(pointer));
    }
    Json wrong = WrongType(value);
    t.push_back(At(pointer + " of the wrong type", pointer, [wrong](Json& v) { v = wrong; }));
    if (value.is_number_integer()) {
        // Gold, diamonds and experience take the whole int range (they may go below 0).
        const bool wholeInt = name == "gold" || name == "diamond" || name == "exp";
        t.push_back(At(pointer + " at 2^63 - 1", pointer,
                       [](Json& v) { v = std::numeric_limits<std::int64_t>::max(); }));
        if (!wholeInt)
            t.push_back(At(pointer + " at -2^31", pointer,
                           [](Json& v) { v = std::numeric_limits<int>::min(); }));
    }
    if (value.is_object()) {
        const bool keyed = IsKeyedMap(name);
        for (const auto& [key, member] : value.items()) {
            AddCases(t, pointer + "/" + key, keyed ? std::string() : key, member, !keyed);
            if (keyed) break;  // one entry stands for all
        }
    } else if (value.is_array() && !value.empty()) {
        AddCases(t, pointer + "/0", "", value[0], false);
    }
}

// The cases of the record stored under `key` in `good`.
std::vector<Damage> FieldTable(const std::string& good, const std::string& key) {
    std::vector<Damage> t;
    const Json doc = Json::parse(good);
    for (const auto& [field, value] : doc.at(key).items())
        AddCases(t, "/" + key + "/" + field, field, value, true);
    const auto mine = [&](const std::string& pointer) {
        return pointer.rfind("/" + key + "/", 0) == 0;
    };
    // Counts past what their configuration holds, and unknown ids: an item the catalogue lacks
    // costs only that item.
    auto set = [&](std::string what, const std::string& pointer, Json value) {
        if (mine(pointer))
            t.push_back(At(std::move(what), pointer, [value](Json& v) { v = value; }));
    };
    set("a bag of 1,000,000 slots", "/inventoryDbo/capacity", 1000000);
    set("a player level past the experience table", "/KeyPlayerDBO/level", 1000000);
    const std::string line = doc["GameShopDbo"]["shopInfos"]["0"]["goodsIds"][0];
    set("a stock above its line's", "/GameShopDbo/goodsMap/" + line + "/stock", 1000000);
    set("a bag holding more items than its slots", "/inventoryDbo/capacity", 0);
    const std::string quest = doc["GameQuestDbo"]["questInfoDic"].begin().key();
    set("a quest stored under another's id", "/GameQuestDbo/questInfoDic/" + quest + "/questId",
        "other");
    set("a bag item of an unknown chain", "/inventoryDbo/itemConfigs/0/typeOrId", "gone");
    set("a queue item of an unknown chain", "/itemQueueDbo/itemConfigs/0/typeOrId", "gone");
    set("a bag item at a level its chain lacks", "/inventoryDbo/itemConfigs/0/level", 99);
    // A record a first start writes together with another, missing.
    if (key == "inventoryDbo" || key == "GameQuestDbo")
        t.push_back(Doc(key + " missing", [key](Json& d) { d.erase(key); }));
    // Other ids the game does not know (content that has gone) are no damage and stay as
    // they were.
    auto kept = [&](std::string what, const std::string& pointer, Json value) {
        if (!mine(pointer)) return;
        Damage d = Doc(std::move(what),
                       [pointer, value](Json& doc) { doc[Json::json_pointer(pointer)] = value; });
        d.outcome = Outcome::Kept;
        d.where = pointer;
        t.push_back(std::move(d));
    };
    kept("an unknown quest", "/GameQuestDbo/questInfoDic/gone.quest",
         {{"questId", "gone.quest"}, {"isOpen", true}, {"isCompleted", true}});
    kept("an unknown room", "/GameQuestDbo/openedRooms/1", "gone.room");
    kept("an unknown goods line drawn", "/GameShopDbo/shopInfos/0/goodsIds/0", "gone.line");
    Json cat = doc["characterDbo"]["characterInfos"].begin().value();
    cat["id"] = "gone";
    kept("an unknown cat", "/characterDbo/characterInfos/gone", cat);
    kept("an unknown discovered chain", "/itemUnlockDbo/unlockItems/gone", 3);
    kept("an unknown tutorial section", "/guideDbo/guideIds/1", 999);
    kept("a scripted spawn of an unknown chain", "/guideDbo/guideSpawns/0/itemId", "gone");
    return t;
}

// The state line and the saved files after starting on the damage `damage` made of `good`
// (which also stays beside it as the backup) match its outcome.
void ExpectOutcome(const Damage& damage, const std::string& good, const Json& goodBoard) {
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
    const std::string texts = state["screen"]["texts"].dump();
    switch (damage.outcome) {
        case Outcome::Cell: {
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
            EXPECT_NE(texts.find("棋盘存档有1格损坏"), std::string::npos);
            Json aside = Json::parse(dir.Read("board-set-aside.json"))["entries"];
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0]["entry"],
                      Json::parse(
                          bytes)["GameBoardDbo"]["blocks"][static_cast<std::size_t>(damage.cell)]);
            EXPECT_TRUE(dir.Files("save.json.damaged-").empty());
            return;
        }
        case Outcome::Item: {
            // The rest of the file is sound: the item is out of its record, kept beside the
            // save as it was stored, and the player told.
            EXPECT_EQ(state["board"]["cells"], goodBoard);
            EXPECT_TRUE(state["save"]["problems"].empty());
            EXPECT_NE(texts.find("有1件物品无法识别"), std::string::npos) << texts;
            Json aside = Json::parse(dir.Read("bag-set-aside.json"))["entries"];
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0]["entry"], Json::parse(bytes)[damage.where]["itemConfigs"][0]);
            EXPECT_TRUE(state["save"]["records"][damage.where]["itemConfigs"].empty());
            EXPECT_TRUE(dir.Files("save.json.damaged-").empty());
            return;
        }
        case Outcome::Kept: {
            EXPECT_EQ(state["board"]["cells"], goodBoard);
            EXPECT_TRUE(state["save"]["problems"].empty()) << state["save"]["problems"];
            EXPECT_TRUE(dir.Files("save.json.damaged-").empty());
            session.Wait(1.2);
            const Json::json_pointer at(damage.where);
            EXPECT_EQ(Json::parse(dir.Read("save.json"))[at], Json::parse(bytes)[at]);
            return;
        }
        case Outcome::Added: {
            EXPECT_EQ(state["board"]["cells"], goodBoard);
            EXPECT_TRUE(state["save"]["problems"].empty()) << state["save"]["problems"];
            EXPECT_TRUE(dir.Files("save.json.damaged-").empty());
            session.Wait(1.2);
            // Still absent until the record is next written, then at its default.
            const Json::json_pointer at(damage.where);
            const Json stored = Json::parse(dir.Read("save.json"))[at];
            EXPECT_TRUE(stored.is_null() || stored == Json::parse(good)[at]) << stored;
            return;
        }
        case Outcome::Restored:
            break;
    }
    // The backup's game, and the player is told.
    EXPECT_EQ(state["board"]["cells"], goodBoard);
    EXPECT_FALSE(state["save"]["problems"].empty());
    EXPECT_NE(texts.find("已恢复上一次的存档"), std::string::npos);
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

// The board of the game `save` holds, as the state line shows it.
Json BoardOf(const std::string& save) {
    testsupport::TempFolder dir;
    dir.Write("save.json", save);
    std::ostringstream out;
    App::Session again(scripttest::Headless(dir.path()), out);
    WaitForTheBoard(again);
    again.PrintState();
    Json state = Json::parse(out.str());
    EXPECT_TRUE(state["save"]["problems"].empty()) << state["save"]["problems"];
    return state["board"]["cells"];
}

TEST(DamagedSave, EveryKindOfDamageIsKeptAsideTheBackupRestoredAndThePlayerTold) {
    testsupport::TempFolder played;
    const std::string good = PlayedSave(played);
    const Json goodBoard = BoardOf(good);
    const std::vector<Damage> table = Table(good);
    std::printf("damaged saves: %zu kinds of damage\n", table.size());
    for (const Damage& damage : table)
        ExpectOutcome(damage, good, goodBoard);
}

// One run per record (the board's cells have the first table), so the cases run side by side.
class DamagedField : public testing::TestWithParam<const char*> {};

TEST_P(DamagedField, EveryFieldMissingMistypedOutOfRangeOrUnknown) {
    // The played save is the same for every record: made once per process.
    static const std::string good = [] {
        testsupport::TempFolder played;
        return WithEveryRecord(PlayedSave(played));
    }();
    const Json goodBoard = BoardOf(good);
    const std::vector<Damage> table = FieldTable(good, GetParam());
    ASSERT_FALSE(table.empty());
    std::printf("damaged fields of %s: %zu cases\n", GetParam(), table.size());
    for (const Damage& damage : table)
        ExpectOutcome(damage, good, goodBoard);
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedField,
                         testing::Values("KeyPlayerDBO", "appDbo", "GameQuestDbo", "GameShopDbo",
                                         "inventoryDbo", "itemQueueDbo", "itemUnlockDbo",
                                         "guideDbo", "characterDbo", "activityDbo", "settingsDbo"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
