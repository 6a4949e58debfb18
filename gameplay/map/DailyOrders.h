// The daily orders that keep a finished game going: once every room is done, each day brings
// three orders, drawn with the run's random generator from the chains the quests ask for, at
// levels the player has met (the discovered items record), each with its own rewards (gold and
// experience, sometimes diamonds or energy). An order is handed in like a quest: its items are
// taken from the board first, then the bag, and its rewards are paid at once. The draw is
// renewed when the day changes.
//
//   auto choices = DailyOrders::Choices(*context->questCategory, DB::itemUnlockDbo());
//   DailyOrders::Draw(DB::dailyOrderDbo(), choices, engine::Random::Global(),
//   DailyOrders::Today());
#pragma once

#include <cstddef>
#include <vector>

#include "config/GameReward.h"
#include "database/orders/DailyOrderDbo.h"
#include "engine/Random.h"

namespace Game::Logics::Gameplay {

class GameCatalogue;
class GameQuestCategory;
class GameUpgradeableConfig;
struct GameItemUnlockDbo;
struct ItemTemplate;
class QuestProgress;

class DailyOrders {
  public:
    static constexpr int OrdersPerDay = 3;
    static constexpr int LevelSpan = 3;  // levels drawn: the top three the player may make

    // What an order may ask for: a chain some quest asks for, up to the highest level that a
    // quest asked for and the player has met.
    struct Choice {
        const GameUpgradeableConfig* chain = nullptr;
        int topLevel = 1;
    };
    // The choices, in the order the quests first name their chains (none seen: none).
    static std::vector<Choice> Choices(const GameQuestCategory& quests,
                                       const GameItemUnlockDbo& seen);
    // Today as the record keeps it: year * 1000 + day of the year, by the game clock.
    static int Today();
    // Every room is done: the orders are on.
    static bool Active(const GameQuestCategory& quests, const QuestProgress& progress);
    // Replaces the record's orders with OrdersPerDay new ones for `day` (none without
    // choices) and numbers them after the ones drawn before. Not saved.
    static void Draw(Database::DailyOrderDbo& record, const std::vector<Choice>& choices,
                     engine::Random& random, int day);

    // The currency rewards of `order`, in the order gold, experience, diamonds, energy.
    static std::vector<GameReward> Rewards(const Database::DailyOrderEntryDbo& order,
                                           const GameCatalogue& catalogue);
    // The item an order's entry asks for, by its chain, or null for a chain no longer known.
    static const ItemTemplate* Prefab(const Database::DailyOrderItemDbo& item,
                                      const GameCatalogue& catalogue);
};

}  // namespace Game::Logics::Gameplay
