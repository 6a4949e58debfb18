// The balance bot: plays a LabGame as a sensible player would and measures what it took. It
// reads the open quests and works toward their items: it taps the spawners whose products lead
// to them, merges every pair it may (keeping the items an open quest still wants), opens chests
// and taps them empty, takes rewarded items from the queue, collects coins, diamonds, energy and
// experience, sells what no quest will ask for and parks what is wanted later in the bag when
// the board is full, buys the items an open quest asks for when the shop sells them for gold,
// hands quests in, levels up, claims the daily sign-in and buys energy with
// diamonds when it runs out. It waits out energy, cooldowns and openings with the game open.
//
//   LabGame game({.seed = 3, .saveDir = dir});
//   RunResult run = Bot(game, {.rooms = 1}).Play();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tools/balance/ItemLedger.h"
#include "tools/balance/LabGame.h"
#include "tools/balance/PlayStats.h"
#include "tools/balance/QuestNeeds.h"
#include "tools/balance/SessionPlan.h"

namespace Game::Logics::Gameplay {
class GameCharacter;
class GameBlockUpgradeableItem;
class GameBoardBlock;
struct GameQuestConfig;
}  // namespace Game::Logics::Gameplay

namespace balance {

struct BotOptions {
    std::uint64_t seed = 1;
    static constexpr int EveryRoom = 1000;
    int rooms = EveryRoom;                 // stop once this many rooms are handed in
    double maxGameSeconds = 60 * 86400.0;  // and give up after this much game time
    // Consecutive waits with nothing to wait for after which the run counts as stuck for good.
    int maxIdleWaits = 12;
    int maxDecisions = 100000;  // and after this many moves (a run takes a few thousand)
    bool followGuide = false;   // do what the tutorial shows while it runs
    // "fill": the test ad network fills, and the bot watches the ads a player chooses (a
    // comb for a cat, the sign-in's double, a cooldown's speed-up).
    std::string testAds = "notReady";
    // Continuous play (the default), or sessions a day with the game closed between them.
    SessionPlan sessions;
    // Runs once the game has booted and the board has loaded, before the first move (tests
    // set a board up here).
    std::function<void(LabGame&)> onBooted;
};

class Bot {
  public:
    // Seconds the bot waits at most before it looks again.
    static constexpr double LongestWait = 1800;
    // Seconds it waits when nothing it knows of will change (a stuck moment).
    static constexpr double IdleWait = 600;
    // Game seconds between two looks into the shop.
    static constexpr double ShoppingInterval = 1800;
    // Game seconds between two rounds of the cats (pets, gifts, combs).
    static constexpr double CatCareInterval = 600;
    // Ads the bot chooses to watch in a day at most (a comb, the sign-in's double, speed-ups),
    // as a player who likes a free boost but not an evening of videos.
    static constexpr int OptInAdsPerDay = 8;

    Bot(LabGame& game, BotOptions options);
    // Boots the game, plays until the rooms are done, the time is up or it is stuck for good,
    // and ends the game (the save is written).
    RunResult Play();

  private:
    using Block = Game::Logics::Gameplay::GameBoardBlock;
    using Item = Game::Logics::Gameplay::GameBlockUpgradeableItem;

    // One decision and its action, booked in the ledger; false when the run cannot go on.
    bool Decide();
    bool DecideMove();
    // Everything counted so far (the closed quests' spans and the current one).
    Counters Cumulative() const;
    // Books what changed since `before` (of Cumulative()) in the item ledger.
    void Book(const Counters& before);
    // While the tutorial runs (and is followed): does what it shows (BotGuide.cpp); false
    // when no tutorial runs or it has shown nothing for a while.
    bool FollowGuide();
    bool RoomsDone() const;
    int RoomsFinished() const;
    // Session play: the session's game seconds left (infinite in continuous play), and the
    // game closed and started again at the next session's hour.
    double SessionLeft();
    bool NextSession(std::string& why);
    // Ads the game asked the network for in this run (shown or not).
    int AdsAsked() const;
    // A wait of `seconds`, cut at the session's end.
    double WaitBudget(double seconds);

    // ---- the hall (BotHall.cpp) ----
    bool OnHall();
    bool ToBoard();
    bool ToHall();
    bool ClaimSignIn();
    bool LevelUp();
    bool HandIn(const Game::Logics::Gameplay::GameQuestConfig& quest);
    bool BuyEnergy();
    // Buys, for gold, the shop's items that an open quest asks for.
    bool ShopForQuests();
    bool ClosePopups();

    // ---- gold (BotGold.cpp) ----
    // Decorates a finished spot it can pay for.
    bool Decorate();
    // Buys the bag's next slot (the bag is full and an item must be parked).
    bool BuyBagSlot();
    // In the shop: a second spawner of a chain the open quests wait on, one a chain a room.
    bool BuySpawners();

    // ---- the cats and the ads (BotCats.cpp) ----
    // Pets, takes gifts from and (with ads) combs the cats that have something to give.
    bool CareForCats();
    // Moves the map onto the cat through the cat manual's "go see"; false when it could not.
    bool BringIntoView(const Game::Logics::Gameplay::GameCharacter& cat);
    // Waits out an ad on screen and closes it; false when none shows.
    bool CloseAd();
    // The same for an ad the bot asked for (counted against the day's).
    bool WatchOptInAd();
    // With a filling ad network, while the day's opt-in ads are not used up.
    bool WatchAds();
    const Game::Logics::Gameplay::GameQuestConfig* ReadyQuest() const;
    bool CanLevelUp() const;
    bool NewDay() const;

    // ---- the board (BotBoard.cpp) ----
    bool OnBoard();
    bool TakeFromQueue();
    bool Merge();
    bool OpenChest();
    bool TapProducer(bool chests);
    bool Collect();
    bool MakeRoom();
    bool WaitForSomething();
    // With ads: watches one to end the longest useful cooldown or opening (over a minute).
    bool SpeedUpWithAd();
    // Taps the block so that it is used: a second tap when the first only selects it.
    void Use(Block& block);
    bool TapStatusButton(Block& block, engine::GameObject* button);
    // How much the spawner's products help the open quests (0: none).
    double Usefulness(const Item& spawner) const;
    bool Useful(const Item& spawner) const { return Usefulness(spawner) > 0; }

    // ---- bookkeeping ----
    struct Snapshot {
        int gold = 0, diamond = 0, energy = 0;
        double clock = 0;
    };
    Snapshot Take() const;
    // Charges what changed since `before` to the quest under way.
    void Charge(const Snapshot& before, bool waiting);
    // Charges the time the game was closed (from `before` to `reopened`, the clock it started
    // again at) and the energy it restored meanwhile.
    void ChargeAway(const Snapshot& before, double reopened);
    void Stuck(StuckKind kind, const std::string& detail);
    void Finish(const Game::Logics::Gameplay::GameQuestConfig& quest);
    // Counts the quests the record says are handed in and the run has not counted yet (the
    // bot's own hand-ins and the tutorial's), in the graphs' order.
    void CountHandIns();
    void SampleFill();
    double Elapsed();
    bool Act(const std::string& path);  // a tap on a scene object, counted
    // What the bot tried and the game refused stays out of its choices until something
    // changes on the board or in the player's record.
    bool Refused(const std::string& move) const { return _refused.count(move) > 0; }
    void Refuse(const std::string& move) { _refused.insert(move); }
    std::string Fingerprint() const;

    LabGame& _game;
    BotOptions _options;
    RunResult _run;
    Counters _current;      // since the last hand-in
    Counters _closedSpans;  // the spans of the quests handed in
    ItemLedger _ledger;
    ItemLedger::Outcome _outcome = ItemLedger::Outcome::Other;  // of the move under way
    QuestNeeds _needs;
    double _startClock = 0;
    std::int64_t _lastHallDay = -1;
    int _idleWaits = 0;
    int _decisions = 0;
    double _guideIdle = 0;  // seconds the running tutorial has shown nothing to do
    double _nextShopping = 0;
    double _nextCatCare = 0;
    int _adsAskedClosed = 0;   // ads asked for by the sessions closed so far
    std::int64_t _adDay = -1;  // the local day the opt-in ads below were counted on
    int _adsToday = 0;
    int _session = 0;               // sessions started before the current one
    double _sessionStartClock = 0;  // the device clock when the current session came up
    double _playedSeconds = 0;      // game time with the game open
    bool _waitingForEnergy = false;
    bool _boardWasFull = false;
    std::set<std::string> _refused;
    std::set<std::string> _counted;             // quests handed in, as counted
    std::map<Chain, int> _spawnerBoughtInRoom;  // the rooms finished when it was bought
    std::string _lastPrint;
};

}  // namespace balance
