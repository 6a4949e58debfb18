// The balance lab: the bot plays the first room of a new game for a fixed seed through the
// real main scene, its report agrees with the save file it leaves, the same seed plays the same
// again (also as threads or processes at once), and the report over the seeds names a quest
// that no run finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <unistd.h>

#include "config/GameCatalogue.h"
#include "config/GameExpConfig.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Json.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemFactory.h"
#include "support/TunedAssets.h"
#include "tools/balance/Bot.h"
#include "tools/balance/LabOptions.h"
#include "tools/balance/LabReport.h"
#include "tools/balance/LabTargets.h"
#include "tools/balance/RoomEstimates.h"
#include "tools/balance/SeedRuns.h"

namespace {

// The quests of the living room's graph: every one of them is handed in when it is done.
std::size_t LivingRoomQuests() {
    std::ifstream in(std::string(MR_SOURCE_DIR) + "/assets/quests/LivingRoom.json");
    std::size_t n = 0;
    const engine::Json graph = engine::Json::parse(in);
    for (const auto& node : graph.at("nodes"))
        n += node.at("type") == "GameQuestNode" ? 1 : 0;
    return n;
}

using namespace balance;

// A fresh folder where the lab keeps its runs' saves (/dev/shm when there is one: the saves'
// flushes to disk would take most of the test's time), removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder()
        : _path(WorkDir({}) / ("mr-test-balance-" + std::to_string(::getpid()) + "-" +
                               std::to_string(_count++))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

  private:
    static inline int _count = 0;
    std::filesystem::path _path;
};

// The first room played with spawners of 6 to 16 taps, 150 to 50 s of cooling and rare seed
// paper and pots, so it lasts past the bot's first round of the cats (ten minutes) and its
// cooldowns are worth an ad.
std::vector<testsupport::TunedAssets::Tune> SlowSpawners() {
    auto slow = [](engine::Json& chain) {
        testsupport::SetSpawnerLevels(chain, {6, 8, 10, 12, 14, 16}, {150, 130, 110, 90, 70, 50},
                                      30);
    };
    // Level 1 makes the rarer products one tap in seven or ten.
    auto rare = [slow](std::vector<double> weights) {
        return [slow, weights](engine::Json& chain) {
            slow(chain);
            auto weight = weights.begin();
            for (auto& entry : chain["dataList"][0]["spawnData"])
                entry["weight"] = *weight++;
        };
    };
    return {{"items/chains/SeedBag.json", rare({0.7, 0.2, 0.1})},
            {"items/chains/GardenToolBarrel.json", rare({0.47, 0.35, 0.15, 0.03})},
            {"items/chains/BroomCloset.json", slow}};
}

struct LabFirstRoom : ::testing::Test {
    static constexpr std::uint64_t Seed = 5;
    static inline std::optional<ScratchFolder> folder;
    static inline RunResult first;
    static inline engine::Json save;
    static inline std::optional<testsupport::TunedAssets> content;

    static RunResult Play(const std::filesystem::path& dir) {
        LabGameOptions g;
        g.seed = Seed;
        g.saveDir = dir;
        LabGame game(g);
        BotOptions b;
        b.seed = Seed;
        b.rooms = 1;
        return Bot(game, b).Play();
    }

    static void SetUpTestSuite() {
        ::setenv("TZ", "CST-8", 1);  // the lab's zone
        ::tzset();
        folder.emplace();
        content.emplace(SlowSpawners());
        first = Play(folder->path() / "a");
        std::ifstream in(folder->path() / "a" / "save.json");
        save = engine::Json::parse(in);
    }
    static void TearDownTestSuite() {
        folder.reset();
        content.reset();
    }
};

TEST_F(LabFirstRoom, TheBotFinishesItAndItsTotalsAgreeWithTheSave) {
    ASSERT_TRUE(first.finished) << first.stopReason;
    ASSERT_EQ(first.rooms.size(), 1u);
    EXPECT_TRUE(first.rooms[0].finished);
    EXPECT_EQ(first.rooms[0].id, "livingroom");
    EXPECT_EQ(first.quests.size(), LivingRoomQuests());  // every one of them, handed in
    EXPECT_TRUE(first.unfinished.empty());

    const engine::Json& player = save.at("KeyPlayerDBO");
    EXPECT_EQ(first.end.gold, player.at("gold").get<int>());
    EXPECT_EQ(first.end.diamond, player.at("diamond").get<int>());
    EXPECT_EQ(first.end.energy, player.at("energy").get<int>());
    EXPECT_EQ(first.end.level, player.at("level").get<int>());
    std::vector<std::string> completed;
    for (const auto& [id, info] : save.at("GameQuestDbo").at("questInfoDic").items())
        if (info.at("isCompleted").get<bool>() && info.at("isOpen").get<bool>())
            completed.push_back(id);
    std::vector<std::string> reported = first.completed;  // in the graphs' order
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, completed);

    // What the report counted adds up to the change in the record.
    EXPECT_EQ(first.start.gold + first.total.goldEarned - first.total.goldSpent, first.end.gold);
    EXPECT_EQ(first.start.diamond + first.total.diamondsEarned - first.total.diamondsSpent,
              first.end.diamond);
    EXPECT_GT(first.total.energySpent, 0);
    EXPECT_GT(first.total.merges, 0);
    EXPECT_GT(first.total.spawnTaps, 0);
    // A room sums its quests' spans; the quests' own counters are what went into the items
    // they took, and with what was sold and what is left they add up to everything spent.
    Counters spans, taken;
    for (const QuestResult& q : first.quests) {
        spans.Add(q.span);
        taken.Add(q.counters);
        EXPECT_LE(q.counters.energySpent, q.span.energySpent + first.total.energySpent) << q.id;
    }
    EXPECT_EQ(spans.energySpent, first.rooms[0].counters.energySpent);
    EXPECT_GE(first.total.gameSeconds, spans.gameSeconds);
    Counters accounted = taken;
    accounted.Add(first.wasted);
    accounted.Add(first.left);
    EXPECT_EQ(accounted.energySpent, first.total.energySpent);
    EXPECT_EQ(accounted.taps, first.total.taps);
    EXPECT_NEAR(accounted.gameSeconds, first.total.gameSeconds, 1e-6);
    EXPECT_GT(taken.energySpent, 0);
    for (const QuestResult& q : first.quests)  // every hand-in takes items that cost taps
        EXPECT_GT(q.counters.taps, 0) << q.id;
    EXPECT_GT(first.quests.back().handedInAt, 0);

    // Gold buys decorations for finished spots.
    EXPECT_GT(first.decorations, 0);
    EXPECT_GT(first.total.goldSpent, 0);

    // The room's two cats are let out of their boxes, petted and give their gifts.
    EXPECT_EQ(first.catsFound, 2);
    EXPECT_EQ(first.catPets, 2);
    EXPECT_GE(first.catGifts, 2);
    const engine::Json& cats = save.at("characterDbo").at("characterInfos");
    for (const char* id : {"mimi", "oreo"}) {
        EXPECT_TRUE(cats.at(id).at("isShow").get<bool>()) << id;
        EXPECT_TRUE(cats.at(id).at("isTouch").get<bool>()) << id;
    }
}

TEST(LabAds, WithAFillingNetworkTheBotClosesEveryAdAndChoosesAFewADay) {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    ScratchFolder folder;
    const testsupport::TunedAssets content{SlowSpawners()};
    LabGameOptions g;
    g.seed = 6;
    g.saveDir = folder.path() / "ads";
    g.testAds = "fill";
    LabGame game(g);
    BotOptions b;
    b.seed = g.seed;
    b.rooms = 1;
    b.testAds = "fill";
    const RunResult run = Bot(game, b).Play();
    ASSERT_TRUE(run.finished) << run.stopReason;
    // No hand-in plays an ad unasked: every ad watched is one the bot chose, a day's few.
    EXPECT_GT(run.adsWatched, 0);
    EXPECT_LE(run.adsWatched, Bot::OptInAdsPerDay);
    EXPECT_EQ(run.adsChosen, run.adsWatched);
    EXPECT_EQ(run.forcedAds, 0);
}

TEST_F(LabFirstRoom, TheSameSeedPlaysTheSameAgain) {
    RunResult again = Play(folder->path() / "b");
    EXPECT_EQ(engine::Json(again).dump(), engine::Json(first).dump());
}

// Plays the living room after `fill` has put items, in order and one to a cell, into every
// clear cell but the spawners' and chests': the board starts full.
RunResult PlayFull(const std::vector<std::pair<std::string, int>>& fill, int& filled) {
    ScratchFolder folder;
    LabGameOptions g;
    g.seed = 3;
    g.saveDir = folder.path() / "full";
    LabGame game(g);
    BotOptions b;
    b.seed = g.seed;
    b.rooms = 1;
    b.onBooted = [&](LabGame& lab) {
        using namespace Game::Logics::Gameplay;
        const GameCatalogue& catalogue = *GameContext::Instance()->catalogue;
        std::size_t next = 0;
        for (auto& ref : lab.board()->blocks())
            if (GameBoardBlock* cell = ref.Get(); cell && !cell->IsLock()) {
                const GameBlockItem* item = cell->item();
                if (item && item->SpawnType() == SpawnType::Item) continue;
                if (item) cell->RemoveItem(true);
                const auto& [name, level] = fill[std::min(next++, fill.size() - 1)];
                cell->_item = &ItemFactory::CloneItem(*catalogue.FindTemplate(name), level,
                                                      cell->gameObject());
                ++filled;
            }
        lab.board()->RequestSave();
    };
    return Bot(game, b).Play();
}

TEST(LabFullBoard, TheBotSellsWhatNoQuestWantsAndStillFinishesTheRoom) {
    int filled = 0;
    // Detergents at their top level: no quest asks for them.
    RunResult run = PlayFull({{"Detergent", 7}}, filled);
    ASSERT_GT(filled, 0);
    EXPECT_TRUE(run.finished) << run.stopReason;
    EXPECT_GT(run.total.sold, 0);
    EXPECT_EQ(run.total.parked, 0);
    EXPECT_GT(run.total.goldEarned, run.quests.size() * 20);  // the sales paid too
}

TEST(LabFullBoard, TheBotParksWhatALaterQuestWantsInTheBag) {
    int filled = 0;
    // Items only later rooms ask for, no two alike and none like the half-fogged ones below
    // them, then items the living room wants, one of each: nothing merges, nothing sells.
    RunResult run = PlayFull(
        {{"Flowerpot", 3},    {"Flowerpot", 4},   {"Flower", 5},       {"Flower", 6},
         {"GardenTools", 4},  {"GardenTools", 5}, {"GardenGloves", 3}, {"GardenGloves", 4},
         {"Cleaning", 4},     {"Detergent", 3},   {"Detergent", 4},    {"Detergent", 5},
         {"SeedBagEmpty", 4}, {"Flower", 1},      {"Flower", 4},       {"Flowerpot", 2},
         {"GardenTools", 1},  {"GardenTools", 3}, {"GardenGloves", 2}, {"Cleaning", 1},
         {"Cleaning", 3},     {"Detergent", 1},   {"SeedBagEmpty", 1}, {"SeedBagEmpty", 3}},
        filled);
    ASSERT_GT(filled, 0);
    EXPECT_TRUE(run.finished) << run.stopReason;
    EXPECT_GT(run.total.parked, 0);
}

TEST(LabTopLevel, WithExperienceToSpareAtTheTopLevelTheBotPlaysOn) {
    // The last level takes no level-up: the bot went to the hall for one and back to the
    // board, round and round, and never tapped a spawner again (every seed's bathroom).
    ScratchFolder folder;
    LabGameOptions g;
    g.seed = 3;
    g.saveDir = folder.path() / "top";
    LabGame game(g);
    BotOptions b;
    b.seed = g.seed;
    b.rooms = 1;
    b.maxGameSeconds = 3 * 3600.0;
    b.maxDecisions = 3000;
    int top = 0;
    b.onBooted = [&](LabGame&) {
        using namespace Game::Logics;
        for (const auto& entry : Gameplay::GameContext::Instance()->expConfig->expConfigs)
            top = std::max(top, entry.level);
        Database::DB::player().level = top;
        Database::DB::player().exp = 100000;
        Database::DB::player().Save();
    };
    const RunResult run = Bot(game, b).Play();
    EXPECT_TRUE(run.finished) << run.stopReason;
    EXPECT_EQ(run.end.level, top);
    EXPECT_EQ(run.levelUps, 0);
}

TEST(LabEnergyOut, TheBarRunsOutAtTheSameMomentWhetherThePlayerBuysEnergyOrWaits) {
    // The bar empty with a spawner to tap is when energy ran out. It was counted only when
    // the player could not buy more, so with diamonds it never was, and without them it was
    // counted only after the day's free energy was spent too.
    std::vector<double> outAt;
    for (const int diamonds : {500, 0}) {
        SCOPED_TRACE(diamonds);
        ScratchFolder folder;
        LabGameOptions g;
        g.seed = 2;
        g.saveDir = folder.path() / "out";
        LabGame game(g);
        BotOptions b;
        b.seed = g.seed;
        b.rooms = 2;
        b.maxGameSeconds = 3600;
        b.onBooted = [&](LabGame&) {
            auto& player = Game::Logics::Database::DB::player();
            player.energy = 0;  // what the start board, level-ups and quests give carry on
            player.diamond = diamonds;
            player.Save();
        };
        const RunResult run = Bot(game, b).Play();
        EXPECT_GT(run.total.energyBought, 0);
        EXPECT_GE(run.firstEnergyOutSeconds, 0) << run.stopReason;
        outAt.push_back(run.firstEnergyOutSeconds);
    }
    EXPECT_DOUBLE_EQ(outAt[0], outAt[1]);
}

TEST(LabNeeds, SeedPaperIsWantedToItsTopWhileAQuestWantsSeedBags) {
    // Seed bags come only from the top seed paper: the bot did not tap the tool barrel for
    // paper while the attic's finale waited on a seed bag, and every seed stopped there.
    ScratchFolder folder;
    LabGameOptions g;
    g.saveDir = folder.path() / "needs";
    LabGame game(g);
    std::string why;
    ASSERT_TRUE(game.Boot(why)) << why;
    using namespace Game::Logics;
    auto& quests = Database::DB::questDbo().questInfoDic;
    for (const auto& q : Gameplay::GameContext::Instance()->questCategory->configs())
        quests[q->id] = {
            .questId = q->id, .isOpen = true, .isCompleted = q->id != "attic.cat_castle"};
    const Gameplay::GameCatalogue& catalogue = *Gameplay::GameContext::Instance()->catalogue;
    Chain paper = catalogue.FindTemplate("SeedBagEmpty")->Config;
    const QuestNeeds needs = QuestNeeds::Now();
    ASSERT_EQ(needs.open.size(), 1u);
    for (int level = 1; level <= paper->openLevel; ++level) {
        EXPECT_TRUE(needs.Wanted(paper, level)) << level;
        EXPECT_TRUE(needs.Useful(paper, level)) << level;
    }
    EXPECT_FALSE(needs.Wanted(catalogue.FindTemplate("Detergent")->Config, 1));
    game.End();
}

// A player's pace: game time passes while the player looks before each tap, longer before a
// drag; with no look the finger acts at once.
TEST(LabPace, ThePlayerLooksBeforeEachTapAndLongerBeforeADrag) {
    ScratchFolder folder;
    struct Case {
        double look;
        double tapLook;
        double dragLook;
    };
    // Ten taps and ten drags with no look: the drags' own motion.
    double dragMotion = 0;
    for (const Case c : {Case{0, 0, 0}, Case{2, 2, 3}, Case{1.1, 1.1, 1.65}}) {
        LabGameOptions g;
        g.lookSeconds = c.look;
        g.saveDir = folder.path() / ("pace-" + std::to_string(c.look));
        LabGame game(g);
        std::string why;
        ASSERT_TRUE(game.Boot(why)) << why;
        // Ten of each: the device clock counts whole seconds.
        double start = game.Clock();
        for (int i = 0; i < 10; ++i)
            game.TapPoint(1, 1);  // the screen's corner: nothing there to tap
        EXPECT_NEAR(game.Clock() - start, 10 * c.tapLook, 1.0) << c.look;
        start = game.Clock();
        for (int i = 0; i < 10; ++i)
            game.DragPoints(1, 1, 2, 2);
        if (c.look == 0) dragMotion = game.Clock() - start;
        EXPECT_NEAR(game.Clock() - start, 10 * c.dragLook + dragMotion, 1.0) << c.look;
        game.End();
    }
}

TEST(LabPaceOption, TakesSecondsAndNamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        double pace;          // when it parses
        const char* message;  // when it does not
    };
    const Case cases[] = {
        {{}, LabGameOptions::DefaultLookSeconds, nullptr},
        {{"--pace", "0"}, 0, nullptr},
        {{"--pace", "2.5"}, 2.5, nullptr},
        {{"--pace", "-1"}, 0, "--pace must be seconds from 0 to 10, got \"-1\""},
        {{"--pace", "fast"}, 0, "--pace must be seconds from 0 to 10, got \"fast\""},
        {{"--pace", "11"}, 0, "--pace must be seconds from 0 to 10, got \"11\""},
        {{"--pace"}, 0, "--pace needs a value"},
    };
    for (const Case& c : cases) {
        if (!c.message) {
            EXPECT_DOUBLE_EQ(ParseLabOptions(c.args).pace, c.pace);
            continue;
        }
        try {
            ParseLabOptions(c.args);
            ADD_FAILURE() << c.message;
        } catch (const LabUsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LabTutorial, TheBotFollowsItToItsEndAndFinishesTheRoom) {
    ScratchFolder folder;
    LabGameOptions g;
    g.seed = 2;
    g.saveDir = folder.path() / "guide";
    g.followGuide = true;
    LabGame game(g);
    BotOptions b;
    b.seed = g.seed;
    b.rooms = 1;
    b.followGuide = true;
    RunResult run = Bot(game, b).Play();
    EXPECT_TRUE(run.finished) << run.stopReason;
    EXPECT_GT(run.guideSteps, 10);  // speech, holes and fingers of every section
    // The tutorial's own hand-in counts like the bot's.
    ASSERT_EQ(run.quests.size(), LivingRoomQuests());
    EXPECT_EQ(run.quests.front().id, "livingroom.water_plant");
    std::ifstream in(folder.path() / "guide" / "save.json");
    const engine::Json guide = engine::Json::parse(in).at("guideDbo");
    EXPECT_EQ(guide.at("guideIds").size(), 7u) << guide.dump();  // every section finished
}

// Session play: the first room over short sessions, the game closed and started again on its
// save between them.
struct LabSessions : ::testing::Test {
    static constexpr std::uint64_t Seed = 4;
    static constexpr SessionPlan Plan{.perDay = 4, .seconds = 180};

    static RunResult Play(const std::filesystem::path& dir) {
        LabGameOptions g;
        g.seed = Seed;
        g.saveDir = dir;
        LabGame game(g);
        BotOptions b;
        b.seed = Seed;
        b.rooms = 1;
        b.sessions = Plan;
        return Bot(game, b).Play();
    }
};

TEST_F(LabSessions, TheRoomIsPlayedInSessionsAtTheirHoursAndTheSameSeedPlaysTheSameAgain) {
    ::setenv("TZ", "CST-8", 1);
    ::tzset();
    ScratchFolder folder;
    const RunResult run = Play(folder.path() / "a");
    ASSERT_TRUE(run.finished) << run.stopReason;
    ASSERT_GE(run.sessions, 2);  // the living room takes more than one session of play

    // Every hand-in falls inside a session: no later than its session's start plus its length
    // (and the few seconds the last action of a session may run over).
    for (const QuestResult& q : run.quests) {
        const int session = static_cast<int>(q.handedInAt / 86400) * Plan.perDay +
                            static_cast<int>(std::fmod(q.handedInAt, 86400) / Plan.spacing());
        const double intoSession = q.handedInAt - (Plan.Start(0, session));
        EXPECT_GE(intoSession, 0) << q.id;
        EXPECT_LE(intoSession, Plan.seconds + 30) << q.id << " at " << q.handedInAt;
    }
    // Played time is the sessions' (and the start-ups'); the rest the game was closed.
    EXPECT_LE(run.total.gameSeconds, run.sessions * (Plan.seconds + 30));
    EXPECT_GT(run.total.awaySeconds, (run.sessions - 1) * (Plan.spacing() - Plan.seconds - 30));
    EXPECT_NEAR(run.total.gameSeconds + run.total.awaySeconds, run.quests.back().handedInAt, 60);

    // The save it leaves is the game's, at the last session's clock.
    std::ifstream in(folder.path() / "a" / "save.json");
    const engine::Json player = engine::Json::parse(in).at("KeyPlayerDBO");
    EXPECT_EQ(run.end.gold, player.at("gold").get<int>());
    EXPECT_EQ(run.end.level, player.at("level").get<int>());

    const RunResult again = Play(folder.path() / "b");
    EXPECT_EQ(engine::Json(again).dump(), engine::Json(run).dump());
}

TEST(LabTargets, EachFigureIsTheMedianOverTheRunsBesideItsGoal) {
    auto runOf = [](double lastHandIn, double energyOut, int goldEarned, int goldSpent,
                    int roomEnergy, int level) {
        RunResult r;
        r.finished = true;
        QuestResult q;
        q.handedInAt = lastHandIn;
        r.quests.push_back(q);
        r.firstEnergyOutSeconds = energyOut;
        r.total.gameSeconds = 1000;
        r.total.waitSeconds = 300;
        r.openQuestSeconds = 3500;
        r.total.goldEarned = goldEarned;
        r.total.goldSpent = goldSpent;
        RoomResult room{"room", true, {}};
        room.counters.energySpent = roomEnergy;
        r.rooms.push_back(room);
        r.end.level = level;
        return r;
    };
    const std::vector<RunResult> runs = {runOf(11 * 86400, 900, 100, 70, 100, 15),
                                         runOf(13 * 86400, -1, 100, 50, 300, 17)};
    const LabTargets t = TargetsOf(runs);
    EXPECT_DOUBLE_EQ(*t.days, 12);
    EXPECT_DOUBLE_EQ(*t.firstEnergyOutMinutes, 15);  // the one run that ran out
    EXPECT_EQ(t.energyOutRuns, 1);
    EXPECT_DOUBLE_EQ(*t.waitingShare, 0.3);
    EXPECT_DOUBLE_EQ(*t.openQuests, 3.5);
    EXPECT_DOUBLE_EQ(*t.goldSpentShare, 0.6);
    EXPECT_DOUBLE_EQ(*t.roomEnergySpread, 280.0 / 120.0);  // p90 / p10 of 100 and 300
    EXPECT_DOUBLE_EQ(*t.forcedAds, 0);
    EXPECT_DOUBLE_EQ(*t.endLevel, 16);

    const engine::Json j = TargetsJson(t);
    for (const char* met : {"days", "firstEnergyOutMinutes", "waitingShare", "openQuests",
                            "goldSpentShare", "forcedAds", "endLevel"})
        EXPECT_TRUE(j.at("goals").at(met).at("met").get<bool>()) << met;
    EXPECT_FALSE(j.at("goals").at("roomEnergySpread").at("met").get<bool>());
    EXPECT_TRUE(TargetsJson(TargetsOf({})).at("days").is_null());
}

TEST(LabReport, NamesTheQuestsNoRunFinishedAndSpreadsTheRest) {
    RunResult a, b;
    a.seed = 1;
    b.seed = 2;
    a.finished = true;
    b.stopReason = "stuck";
    for (auto [run, energy] : {std::pair{&a, 10}, std::pair{&b, 30}}) {
        QuestResult q;
        q.id = "room.first";
        q.room = "room";
        q.order = 1;
        q.counters.energySpent = energy;
        run->quests.push_back(q);
    }
    b.unfinished = {"room.last"};
    LabSummary s = Summarise({a, b});
    EXPECT_EQ(s.finishedRuns, 1);
    ASSERT_EQ(s.failures.size(), 1u);
    EXPECT_EQ(s.failures[0], "seed 2: stuck");
    EXPECT_EQ(s.neverFinished, std::vector<std::string>{"room.last"});
    ASSERT_EQ(s.quests.size(), 2u);
    EXPECT_EQ(s.quests[0].id, "room.first");
    EXPECT_EQ(s.quests[0].finished, 2);
    EXPECT_EQ(s.quests[0].energy.median, 20);
    EXPECT_EQ(s.quests[0].energy.min, 10);
    EXPECT_EQ(s.quests[1].finished, 0);

    // The CSV rows have the header's columns.
    ScratchFolder out;
    LabOptions options;
    options.out = out.path();
    WriteReport(options, {a, b}, s);
    for (const char* file : {"quests.csv", "rooms.csv"}) {
        std::ifstream in(out.path() / file);
        std::string line;
        std::getline(in, line);
        const auto columns = std::count(line.begin(), line.end(), ',');
        int rows = 0;
        while (std::getline(in, line)) {
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), columns) << file << ": " << line;
            ++rows;
        }
        EXPECT_EQ(rows, std::string(file) == "quests.csv" ? 2 : 0) << file;
    }
}

}  // namespace

// The same seeds give the same report.json played one at a time, each in a process of its own
// (the lab's default, --jobs 1), and three at once as threads of one process (--jobs 3
// --threads), each game on an engine of its own.
TEST(LabJobs, SeedsPlayedAsThreadsGiveTheReportOfSeparateProcesses) {
    ::setenv("TZ", "CST-8", 1);  // the lab's zone
    ::tzset();
    ScratchFolder folder;
    auto report = [&](const std::string& name, int jobs, bool threads) {
        LabOptions o;
        o.seeds = 3;
        o.rooms = 1;
        o.jobs = jobs;
        o.threads = threads;
        o.out = folder.path() / name;
        o.workDir = folder.path() / (name + "-saves");
        std::filesystem::create_directories(*o.workDir);
        ClearRuns(o);
        const std::vector<RunResult> runs =
            threads ? PlaySeedsInThreads(o)
                    : PlaySeeds(o, std::string(MR_BINARY_DIR) + "/tools/balance/balance-lab");
        EXPECT_EQ(runs.size(), 3u) << name;
        std::string noEstimates;
        WriteReport(o, runs, Summarise(runs, RoomEstimates(noEstimates)));
        std::ifstream in(o.out / "report.json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string processes = report("processes", 1, false);
    ASSERT_NE(processes.find("\"seeds\": 3"), std::string::npos) << processes;
    EXPECT_EQ(report("threads", 3, true), processes);
}
