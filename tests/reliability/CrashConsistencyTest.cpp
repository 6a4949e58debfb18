// Crash consistency of the save: the real game plays a scripted session that keeps moving items
// on the board and is killed with SIGKILL at random moments (every sixth kill while it starts).
// After every kill save.json and its backup hold every record, the next start reports no
// damage and shows what the file held, and the file is at most 5 s of shown play behind the
// screen at the kill.
//
// Actions that change several records (a hand-in, a level-up, a shop purchase, a sign-in
// claim, an item into or out of the bag, out of the queue) are killed right after the tap: the
// file then holds the game before the action or after it, never an item both paid for and
// kept, or lost. A new game killed in its first moments leaves no file or a whole one.
//
// Short form here (MR_CRASH_KILLS kills, 24 by default, 8 in the sanitizer build); the long
// form is
//   MR_CRASH_KILLS=1000 ctest --test-dir build/release -R CrashConsistency
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "reliability/GameProcess.h"
#include "reliability/SoakLength.h"
#include "support/TempFolder.h"

using engine::Json;
using reliability::GameProcess;

namespace {

constexpr int Cols = 7;
constexpr int Cells = 7 * 9;
constexpr double MaxLostSeconds = 5.0;
constexpr const char* BoardButton = "UI Root/Hall/HallButtons/BtnBoard";  // the hall's way in

// A board by grid place (row * 7 + col): "<chain>:<level>", or "-" for an empty cell.
using Places = std::map<int, std::string>;

Places FromRecord(const Json& blocks) {
    Places p;
    for (const Json& b : blocks) {
        int place = static_cast<int>(b["index"]["y"].get<double>()) * Cols +
                    static_cast<int>(b["index"]["x"].get<double>());
        const Json& item = b["itemDbo"];
        p[place] = item.is_null() ? "-"
                                  : item["typeOrId"].get<std::string>() + ":" +
                                        std::to_string(item["level"].get<int>());
    }
    return p;
}

Places FromReport(const Json& cells) {
    Places p;
    for (const Json& c : cells)
        p[c["row"].get<int>() * Cols + c["col"].get<int>()] =
            c["item"].is_null()
                ? "-"
                : c["item"].get<std::string>() + ":" + std::to_string(c["level"].get<int>());
    return p;
}

// One drag of the session: the grid places it moves an item from and to.
struct Move {
    int from, to;
};

// A session of `moves` drags, half a second apart, each followed by `state`: an item that no
// fog covers onto an empty, open cell, picked at random on the board `blocks` (the stored
// record) as it changes move by move. `made` receives the drags.
std::string MakeScript(const Json& blocks, std::mt19937& random, int moves,
                       std::vector<Move>& made) {
    std::vector<int> items, empty;
    for (const Json& b : blocks) {
        if (!b["fogItemDbo"].is_null()) continue;
        int place = static_cast<int>(b["index"]["y"].get<double>()) * Cols +
                    static_cast<int>(b["index"]["x"].get<double>());
        (b["itemDbo"].is_null() ? empty : items).push_back(place);
    }
    // Esc closes the day's sign-in when it is open (and does nothing on the map otherwise).
    std::string script =
        "wait 3\nstate\nback\nwait 0.5\ntap-object " + std::string(BoardButton) + "\nwait 1.5\n";
    for (int m = 0; m < moves && !items.empty() && !empty.empty(); ++m) {
        int& from = items[random() % items.size()];
        int& to = empty[random() % empty.size()];
        script += "drag-cell " + std::to_string(from % Cols) + " " + std::to_string(from / Cols) +
                  " " + std::to_string(to % Cols) + " " + std::to_string(to / Cols) +
                  "\nwait 0.5\nstate\n";
        made.push_back({from, to});
        std::swap(from, to);
    }
    return script;
}

struct Shown {
    double time;
    Places board;
};

std::vector<std::string> Args(const testsupport::TempFolder& dir) {
    return {"--headless",
            "--script",
            (dir / "session.txt").string(),
            "--save-dir",
            (dir / "save").string(),
            "--seed",
            "1",
            "--clock",
            "1767225600",
            "--no-guide"};
}

// Every record a saved game holds, readable; the board with every cell.
void ExpectWhole(const testsupport::TempFolder& dir, const std::string& name) {
    SCOPED_TRACE(name);
    if (!dir.Exists(name)) return;
    Json doc;
    ASSERT_NO_THROW(doc = Json::parse(dir.Read(name)));
    for (const char* key : {"KeyPlayerDBO", "appDbo", "GameBoardDbo", "itemUnlockDbo"})
        EXPECT_TRUE(doc.contains(key) && !doc[key].empty()) << key;
    EXPECT_EQ(doc["GameBoardDbo"]["blocks"].size(), static_cast<std::size_t>(Cells));
}

TEST(CrashConsistency, KilledAtRandomMomentsTheSaveStaysWholeAndAtMostFiveSecondsBehind) {
    const int kills = static_cast<int>(reliability::SoakLength("MR_CRASH_KILLS", 24, 8));
    testsupport::TempFolder dir;
    std::mt19937 random(2026);

    // A first start lays out the board and saves it.
    dir.Write("session.txt", "wait 3\n");
    {
        GameProcess first(Args(dir), dir / "stderr.txt");
        ASSERT_EQ(first.Wait(), 0) << dir.Read("stderr.txt");
    }
    int killed = 0;
    double worstLag = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Json stored = Json::parse(dir.Read("save/save.json"))["GameBoardDbo"]["blocks"];
        std::vector<Move> moves;
        dir.Write("session.txt", MakeScript(stored, random, 60, moves));
        GameProcess game(Args(dir), dir / "stderr.txt");
        if (round % 6 == 5) {
            // A kill while the game starts: the file holds what it held.
            game.KillAfterBytes(0);
            if (game.Wait() == 128 + 9) ++killed;
            ExpectWhole(dir, "save/save.json");
            ExpectWhole(dir, "save/save.json.bak");
            EXPECT_EQ(FromRecord(Json::parse(dir.Read("save/save.json"))["GameBoardDbo"]["blocks"]),
                      FromRecord(stored));
            continue;
        }

        // The start after a kill: no damage reported, the board as the file held it.
        auto first = game.ReadLine();
        ASSERT_TRUE(first) << dir.Read("stderr.txt");
        Json state = Json::parse(*first);
        EXPECT_TRUE(state["save"]["problems"].empty()) << state["save"]["problems"].dump();
        EXPECT_EQ(FromReport(state["board"]["cells"]), FromRecord(stored));

        std::vector<Shown> shown{
            {state["time"].get<double>(), FromReport(state["board"]["cells"])}};
        const int linesBeforeKill = static_cast<int>(random() % 52);
        for (int i = 0; i < linesBeforeKill; ++i)
            if (auto line = game.ReadLine()) {
                Json s = Json::parse(*line);
                shown.push_back({s["time"].get<double>(), FromReport(s["board"]["cells"])});
            }
        game.KillAfterBytes(random() % 40000);
        if (game.Wait() == 128 + 9) ++killed;
        while (auto line = game.ReadLine(1000)) {
            Json s = Json::parse(*line);
            shown.push_back({s["time"].get<double>(), FromReport(s["board"]["cells"])});
        }

        ExpectWhole(dir, "save/save.json");
        ExpectWhole(dir, "save/save.json.bak");
        // The screen at the kill was at least the last line, or the next drag already made
        // (a line follows each drag half a second later); the file must match what it showed
        // at some moment of the last 5 s before that.
        Places onDisk =
            FromRecord(Json::parse(dir.Read("save/save.json"))["GameBoardDbo"]["blocks"]);
        const double last = shown.back().time;
        double lag = -1;
        if (shown.size() - 1 < moves.size()) {
            Places next = shown.back().board;
            const Move& m = moves[shown.size() - 1];
            std::swap(next[m.from], next[m.to]);
            if (next == onDisk) lag = 0;
        }
        for (std::size_t i = shown.size(); lag < 0 && i-- > 0;) {
            // Board i stayed on screen until the next line's time.
            double until = i + 1 < shown.size() ? shown[i + 1].time : last;
            if (shown[i].board == onDisk) {
                lag = last - until;
                break;
            }
        }
        ASSERT_GE(lag, 0) << "the saved board was never on screen";
        EXPECT_LE(lag, MaxLostSeconds);
        worstLag = std::max(worstLag, lag);
    }
    std::printf("crash consistency: %d kills (%d while running), worst loss %.2f s of play\n",
                kills, killed, worstLag);
    EXPECT_GE(killed, kills * 3 / 4);  // the kills did hit running sessions
}

// What a kill must keep in step, read from the save's records (the file, or a `state` line's
// copy): the player's currencies, experience and level, the quests done, the shop's stocks, the
// sign-in's day, the daily orders handed in, the board, the bag and the queue.
Json Ledger(const Json& records) {
    auto at = [](const Json& j, const char* key) { return j.contains(key) ? j[key] : Json(); };
    auto items = [&](const Json& record) {
        Json list = Json::array();
        if (record.is_object() && record.contains("itemConfigs"))
            for (const Json& e : record["itemConfigs"])
                list.push_back(e["typeOrId"].get<std::string>() + ":" +
                               std::to_string(e["level"].get<int>()));
        return list;
    };
    Json l;
    const Json player = at(records, "KeyPlayerDBO");
    for (const char* key : {"gold", "diamond", "energy", "exp", "level"})
        l[key] = at(player, key);
    l["done"] = Json::array();
    const Json quests = at(at(records, "GameQuestDbo"), "questInfoDic");
    if (quests.is_object())
        for (const auto& [id, info] : quests.items())
            if (info.value("isCompleted", false)) l["done"].push_back(id);
    l["stocks"] = at(at(records, "GameShopDbo"), "goodsMap");
    l["signInDay"] = at(at(at(records, "activityDbo"), "signIn"), "day");
    l["ordersDone"] = Json::array();
    const Json orders = at(at(records, "dailyOrderDbo"), "orders");
    if (orders.is_array())
        for (const Json& order : orders)
            if (order.value("isCompleted", false)) l["ordersDone"].push_back(order["number"]);
    Json board = Json::object();
    for (const auto& [place, item] : FromRecord(records["GameBoardDbo"]["blocks"]))
        board[std::to_string(place)] = item;
    l["board"] = board;
    l["bag"] = items(at(records, "inventoryDbo"));
    l["queue"] = items(at(records, "itemQueueDbo"));
    return l;
}

// One action of the table: how its start save is made from a new game's, the way to the
// screen it is made on (from the hall as the game opens, the sign-in popup up) and its tap.
struct Action {
    const char* name;
    std::function<void(Json& save)> prepare;
    std::string way;
    std::string tap;
};

// At rest before the tap, so the file holds what the line before it shows; lines 0.05 s and
// 0.55 s after the tap mark the kill points, the last one the action done.
std::string ActionScript(const Action& a) {
    return "wait 3\n" + a.way + "wait 2.5\nstate\n" + a.tap +
           "\nwait 0.05\nstate\nwait 0.5\nstate\nwait 2\nstate\nwait 1\n";
}
constexpr int ActionLines = 4;

TEST(CrashConsistency, KilledRightAfterAnActionOfSeveralRecordsTheFileHoldsAllOfItOrNone) {
    testsupport::TempFolder dir;
    dir.Write("session.txt", "wait 3\n");
    {
        GameProcess first(Args(dir), dir / "stderr.txt");
        ASSERT_EQ(first.Wait(), 0) << dir.Read("stderr.txt");
    }
    const Json newGame = Json::parse(dir.Read("save/save.json"));
    const Json flower = newGame["GameBoardDbo"]["blocks"][2]["itemDbo"];  // a Flower:1
    ASSERT_FALSE(flower.is_null());
    const std::string toBoard =
        "back\nwait 0.5\ntap-object " + std::string(BoardButton) + "\nwait 1.5\n";
    const std::vector<Action> actions = {
        {"sign-in claim",
         {},
         "",
         "tap-object Popup Root/HallPopups/HallSignIn/Panel/BtnSignIn/Face"},
        {"level-up", [](Json& save) { save["KeyPlayerDBO"]["exp"] = 100000; },
         "back\nwait 0.5\ntap-object UI Root/Hall/BasicUi/StatusBar/Level\nwait 1\n",
         "tap-object Popup Root/HallPopups/HallPlayerLevelDetail/Panel/BtnLevelUp/Face"},
        {"shop purchase",
         {},
         "back\nwait 0.5\ntap-object UI Root/Hall/HallButtons/BtnShop\nwait 1\n",
         "tap-object UI Root/Hall/Shop/Scroll/Content/DailyDeals/Goods/daily.flower.3/BtnBuy/Face"},
        {"hand-in",
         {},
         toBoard + "drag-cell 2 0 3 0\nwait 1\ntap-object UI Root/Hall/GameButtons/BtnBack\n"
                   "wait 1.5\nback\nwait 0.5\ntap-quest livingroom.water_plant\nwait 1\n",
         "tap-object Popup Root/QuestDetail/Panel/Button/Face"},
        {"daily order hand-in",
         [&](Json& save) {
             // Every room done, and today's order wants the board's flower.
             for (const auto& file : std::filesystem::directory_iterator(
                      std::filesystem::path(MR_SOURCE_DIR) / "assets/quests")) {
                 if (file.path().filename() == "QuestCategory.json") continue;
                 const Json graph = Json::parse(std::ifstream(file.path()));
                 for (const Json& node : graph["nodes"])
                     if (node.contains("questConfig")) {
                         const std::string id = node["questConfig"]["id"];
                         save["GameQuestDbo"]["questInfoDic"][id] = {
                             {"questId", id}, {"isOpen", true}, {"isCompleted", true}};
                     }
             }
             save["GameQuestDbo"]["openedRooms"] = {"livingroom", "kitchen", "garden"};
             // Its day is 1 January 2026: today at --clock, in any zone.
             save["dailyOrderDbo"] = Json::parse(
                 R"({"day": 2026000, "drawn": 1, "orders": [{"number": 1, "gold": 10, "exp": 3,
                     "diamond": 0, "energy": 0, "isCompleted": false, "items": [{"chainId": ")" +
                 flower["typeOrId"].get<std::string>() + R"(", "level": 1, "quantity": 1}]}]})");
         },
         "back\nwait 0.5\ntap-object UI Root/Hall/HallButtons/BtnDailyOrders/Face\nwait 1\n",
         "tap-object Popup Root/QuestTodoList/Panel/List/Content/Order0/BtnHandIn/Face"},
        {"take from the bag",
         [&](Json& save) {
             save["inventoryDbo"]["itemConfigs"] = Json::array({flower, flower});
         },
         toBoard, "tap-object UI Root/Board/InventoryItemList/List/Cell0"},
        {"put into the bag", {}, toBoard, "drag-to-bag 2 0"},
        {"take from the queue",
         [&](Json& save) { save["itemQueueDbo"]["itemConfigs"] = Json::array({flower}); }, toBoard,
         "tap-object UI Root/Board/ItemQueue/Bubble"},
    };
    const bool all = reliability::SoakLength("MR_ACTION_ALL_KILLS", 1, 0) != 0;
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        Json start = newGame;
        if (action.prepare) action.prepare(start);
        auto begin = [&] {
            std::filesystem::remove_all(dir / "save");
            std::filesystem::create_directories(dir / "save");
            dir.Write("save/save.json", start.dump());
            dir.Write("session.txt", ActionScript(action));
        };
        // The action played through: what the file holds before and after it.
        begin();
        Json before, after;
        {
            GameProcess game(Args(dir), dir / "stderr.txt");
            std::vector<std::string> lines;
            while (auto line = game.ReadLine())
                lines.push_back(*line);
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(ActionLines))
                << dir.Read("stderr.txt");
            ASSERT_EQ(game.Wait(), 0) << dir.Read("stderr.txt");
            before = Ledger(Json::parse(lines.front())["save"]["records"]);
            after = Ledger(Json::parse(lines.back())["save"]["records"]);
            ASSERT_EQ(Ledger(Json::parse(dir.Read("save/save.json"))), after);
        }
        ASSERT_NE(before, after) << "the action changed nothing";
        // Killed as the tap is made, and 0.05 s and 0.55 s of play after it (the sanitizer
        // build keeps the kill 0.05 s after): all of the action or none of it.
        for (int k = 0; k < ActionLines - 1; ++k) {
            if (!all && k != 1) continue;
            SCOPED_TRACE("kill after line " + std::to_string(k));
            begin();
            GameProcess game(Args(dir), dir / "stderr.txt");
            for (int line = 0; line <= k; ++line) {
                auto text = game.ReadLine();
                ASSERT_TRUE(text) << dir.Read("stderr.txt");
                if (line == 0) {
                    ASSERT_EQ(Ledger(Json::parse(*text)["save"]["records"]), before);
                }
            }
            game.KillAfterBytes(0);
            ExpectWhole(dir, "save/save.json");
            ExpectWhole(dir, "save/save.json.bak");
            const Json onDisk = Ledger(Json::parse(dir.Read("save/save.json")));
            EXPECT_TRUE(onDisk == before || onDisk == after)
                << "on disk " << onDisk.dump() << "\nbefore " << before.dump() << "\nafter "
                << after.dump();
        }
    }
}

TEST(CrashConsistency, ANewGameKilledInItsFirstMomentsStartsCleanNextTime) {
    // A line every 3 frames while the game starts; the kill follows the first one that shows
    // the main scene, where the save opens and the first room's quests are stored.
    std::string script = "wait 1\n";
    for (int i = 0; i < 60; ++i)
        script += "state\nwait 0.05\n";
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        testsupport::TempFolder dir;
        dir.Write("session.txt", script);
        {
            GameProcess game(Args(dir), dir / "stderr.txt");
            bool main = false;
            while (!main)
                if (auto line = game.ReadLine())
                    main = Json::parse(*line).value("scene", "") == "main_scene";
                else
                    break;
            ASSERT_TRUE(main) << dir.Read("stderr.txt");
            game.KillAfterBytes(0);
        }
        ExpectWhole(dir, "save/save.json");  // no file, or a whole one
        dir.Write("session.txt", "wait 3\nstate\n");
        GameProcess next(Args(dir), dir / "stderr.txt");
        auto line = next.ReadLine();
        ASSERT_TRUE(line) << dir.Read("stderr.txt");
        EXPECT_TRUE(Json::parse(*line)["save"]["problems"].empty())
            << Json::parse(*line)["save"]["problems"].dump();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "save", ec)) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
                << entry.path();
        }
    }
}

}  // namespace
