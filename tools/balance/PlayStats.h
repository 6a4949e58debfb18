// What one play-through measured: counters per quest (each quest is charged with what went into
// the items it took; and, as its span, with what happened between the hand-in before it and its
// own), spans summed per room, the moments the bot was
// stuck and the player's record at the start and the end. Plain values, written as JSON.
//
//   engine::Json j = run;             // every field by its name
//   RunResult back = j.get<RunResult>();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace balance {

struct Counters {
    int taps = 0;       // every tap and drag the bot made
    int spawnTaps = 0;  // taps that made an item (spawners and chests)
    int merges = 0;
    int energySpent = 0;
    int energyRestored = 0;  // points the clock restored while the game was open
    int goldEarned = 0, goldSpent = 0;
    int diamondsEarned = 0, diamondsSpent = 0;
    int sold = 0, parked = 0, fromQueue = 0, chestsOpened = 0, energyBought = 0, shopBuys = 0;
    double gameSeconds = 0;  // game time that passed
    double waitSeconds = 0;  // of it, time the bot only waited (energy, cooldowns, chests)
    double awaySeconds = 0;  // time the game was closed between sessions (not in gameSeconds)
    double fillSum = 0;      // board fullness (0..1) summed over the bot's decisions
    int fillSamples = 0;
    double fillMax = 0;
    int stuckNoMove = 0, stuckFullBoard = 0, stuckNoEnergy = 0;

    void Add(const Counters& o);
    double fillMean() const { return fillSamples ? fillSum / fillSamples : 0; }
};

// What was counted between `earlier` and `later` of one accumulating set of counters (the
// board fullness fields are not differences and read 0).
Counters Difference(const Counters& later, const Counters& earlier);

struct QuestResult {
    std::string id;
    std::string room;
    int order = 0;          // 1 for the first hand-in of the run
    double handedInAt = 0;  // game seconds since the run began
    // What went into the items the quest took (and the hand-in itself), see ItemLedger; the
    // board's fullness is the span's.
    Counters counters;
    // Everything that happened between the hand-in before it and its own (a room sums these).
    Counters span;
};

struct RoomResult {
    std::string id;
    bool finished = false;
    Counters counters;
};

enum class StuckKind { NoMove, FullBoard, NoEnergy };

struct StuckMoment {
    double at = 0;  // game seconds since the run began
    StuckKind kind = StuckKind::NoMove;
    std::string detail;
};

struct PlayerTotals {
    int gold = 0, diamond = 0, energy = 0, level = 0, exp = 0;
};

struct RunResult {
    std::uint64_t seed = 0;
    bool finished = false;  // every quest of every room handed in
    std::string stopReason;
    std::vector<QuestResult> quests;      // in hand-in order
    std::vector<RoomResult> rooms;        // in the rooms' order
    std::vector<std::string> unfinished;  // quests open or never opened at the end
    std::vector<StuckMoment> stuck;
    Counters total;
    // Of the total, what went into items that were sold, and what is still in items on the
    // board and in the bag (or in none yet) at the end; the quests' counters are the rest.
    Counters wasted, left;
    PlayerTotals start, end;
    std::vector<std::string> completed;  // as the quest record says at the end
    std::int64_t frames = 0;
    int signIns = 0, levelUps = 0;
    int guideSteps = 0;  // what the bot did because the tutorial showed it
    int sessions = 1;    // sessions played (1 in continuous play)
    // Game seconds played (the game open, over every session) until the bar was first empty
    // with a spawner to tap, bought energy or not; -1: it never was.
    double firstEnergyOutSeconds = -1;
    // Open quests (opened by the graphs, not yet handed in) times the game seconds they were
    // open, summed: over the time played, the quests open at once.
    double openQuestSeconds = 0;
    // Ads the game asked for that the player did not choose (shown or not: with ads that do
    // not fill, the game's own asks count too).
    int forcedAds = 0;
    int adsChosen = 0;   // ads the bot asked for itself (a comb, the sign-in's double, ...)
    int adsWatched = 0;  // ads shown to their end and closed, asked for or not
    int decorations = 0, bagSlotsBought = 0, spawnersBought = 0;  // what gold bought
    int catsFound = 0, catPets = 0, catGifts = 0, catCombs = 0;   // boxes opened, cat care
};

// The JSON forms (every field by its name; a missing field reads as its default).
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Counters, taps, spawnTaps, merges, energySpent,
                                                energyRestored, goldEarned, goldSpent,
                                                diamondsEarned, diamondsSpent, sold, parked,
                                                fromQueue, chestsOpened, energyBought, shopBuys,
                                                gameSeconds, waitSeconds, fillSum, fillSamples,
                                                fillMax, stuckNoMove, stuckFullBoard, stuckNoEnergy,
                                                awaySeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestResult, id, room, order, handedInAt, counters,
                                                span)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoomResult, id, finished, counters)
NLOHMANN_JSON_SERIALIZE_ENUM(StuckKind, {{StuckKind::NoMove, "noMove"},
                                         {StuckKind::FullBoard, "fullBoard"},
                                         {StuckKind::NoEnergy, "noEnergy"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StuckMoment, at, kind, detail)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerTotals, gold, diamond, energy, level, exp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RunResult, seed, finished, stopReason, quests,
                                                rooms, unfinished, stuck, total, wasted, left,
                                                start, end, completed, frames, signIns, levelUps,
                                                guideSteps, sessions, firstEnergyOutSeconds,
                                                openQuestSeconds, forcedAds, adsChosen, adsWatched,
                                                decorations, bagSlotsBought, spawnersBought,
                                                catsFound, catPets, catGifts, catCombs)

}  // namespace balance
