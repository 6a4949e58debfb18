/*
 * Builds a pool of chains from the quests' merge conditions and the player's discovered items,
 * draws a day's orders from it into the save record, and turns stored orders back into rewards and
 * item templates. Draw needs the list that Choices returns. The record keeps chain ids, levels and
 * amounts rather than pointers, so Rewards and Prefab look the catalogue up again. No state is
 * held here: the caller compares Today with the record's day, asks Active and saves after a draw.
 */
#include "gameplay/map/DailyOrders.h"

#include <algorithm>

#include "config/GameCatalogue.h"
#include "config/GameUpgradeableConfig.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "database/board/GameItemUnlockDbo.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
namespace {

// At 10 gold per unit of worth this cap is reached at worth 50; the experience cap below is
// reached at worth 58.
constexpr int MostGold = 500;
constexpr int MostExp = 60;

// What an item is worth: a level is two of the level below.
int Worth(const Database::DailyOrderItemDbo& item) {
    // One item of level 4 is worth 8, two of level 2 are worth 4. The shift stops at 12 so a very
    // high level cannot overflow the int; the level must be at least 1, as a negative shift is
    // undefined.
    return item.quantity * (1 << std::min(item.level - 1, 12));
}

}  // namespace

std::vector<DailyOrders::Choice> DailyOrders::Choices(const GameQuestCategory& quests,
                                                      const GameItemUnlockDbo& seen) {
    std::vector<Choice> choices;
    for (const auto& quest : quests.configs())
        for (const auto& cond : quest->mergeConditions) {
            const GameUpgradeableConfig* chain = cond.prefab ? cond.prefab->Config : nullptr;
            if (!chain || GameUpgradeableConfig::IsSpecSpawnItem(chain->id)) continue;
            auto known = seen.unlockItems.find(chain->id);
            if (known == seen.unlockItems.end() || known->second < 1) continue;
            // The lowest of the three limits wins: a quest asking for level 6, a player who has
            // met level 4 and an open level of 8 give 4.
            int top = std::min({cond.level, known->second, chain->openLevel});
            // A chain named by several conditions keeps one entry with its highest level, so it is
            // no likelier to be drawn than the others.
            auto same = std::find_if(choices.begin(), choices.end(),
                                     [chain](const Choice& c) { return c.chain == chain; });
            if (same == choices.end())
                choices.push_back({chain, top});
            else
                same->topLevel = std::max(same->topLevel, top);
        }
    return choices;
}

int DailyOrders::Today() {
    const engine::CivilTime now = ZRKit::Utils::GetNow();
    // Day 45 of 2025 gives 2025045; the day of the year stays below 1000, so two dates never share
    // a number.
    return now.year * 1000 + now.yearDay;
}

bool DailyOrders::Active(const GameQuestCategory& quests, const QuestProgress& progress) {
    // Without quest graphs there is no finished game to carry on, so the orders stay off whatever
    // the completion check answers.
    return !quests.graphs.empty() && quests.IsAllAreaCompleted(progress);
}

void DailyOrders::Draw(Database::DailyOrderDbo& record, const std::vector<Choice>& choices,
                       engine::Random& random, int day) {
    // The day is stamped before the check for choices, so a day without choices counts as drawn
    // too and yesterday's orders are gone.
    record.day = day;
    record.orders.clear();
    if (choices.empty()) return;
    // The day's items are of different chains while there are chains enough.
    std::vector<std::size_t> unused;
    // Draws without putting back and refills once the pool is empty. The reference returned points
    // into `choices`, not into `unused`, so it outlives the erase.
    auto pick = [&]() -> const Choice& {
        if (unused.empty())
            for (std::size_t i = 0; i < choices.size(); ++i)
                unused.push_back(i);
        auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(unused.size())));
        std::size_t index = unused[at];
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(at));
        return choices[index];
    };
    for (int n = 0; n < OrdersPerDay; ++n) {
        Database::DailyOrderEntryDbo order;
        // `drawn` is a running total that the clearing above leaves alone: after 7 earlier orders
        // the new ones are 8, 9 and 10.
        order.number = ++record.drawn;
        // One item, or now and then two of different chains.
        const int items = choices.size() > 1 && random.Range(0, 3) == 0 ? 2 : 1;
        for (int k = 0; k < items; ++k) {
            const Choice& choice = pick();
            Database::DailyOrderItemDbo item;
            item.chainId = choice.chain->id;
            // A level made by merging: at least 2 where the chain has it.
            const int low = std::max(std::min(2, choice.topLevel), choice.topLevel - LevelSpan + 1);
            // The upper bound is exclusive, hence the + 1. A top level of 6 draws from 4 to 6, a
            // top of 3 from 2 to 3, and a top of 1 can only give 1.
            item.level = random.Range(low, choice.topLevel + 1);
            item.quantity = item.level <= 2 ? random.Range(1, 3) : 1;
            // The pool began again on the first item's chain: the order keeps one item.
            if (!order.items.empty() && order.items.front().chainId == item.chainId) continue;
            order.items.push_back(item);
        }
        int worth = 0;
        for (const auto& item : order.items)
            worth += Worth(item);
        // A single level 4 item, worth 8, pays 80 gold and 10 experience.
        order.gold = std::min(MostGold, 10 * worth);
        order.exp = std::min(MostExp, 2 + worth);
        // One order in four adds diamonds, one in four energy.
        switch (random.Range(0, 4)) {
            case 0:
                // Worth 8 gives 2 diamonds; the cap of 10 is reached at worth 72.
                order.diamond = std::min(10, 1 + worth / 8);
                break;
            case 1:
                // Worth 8 gives 9 energy; the cap of 30 is reached at worth 50.
                order.energy = std::min(30, 5 + worth / 2);
                break;
            default:
                break;
        }
        record.orders.push_back(std::move(order));
    }
}

// Amounts of zero and props the catalogue lacks are left out, so the list may be shorter than four
// and an entry's position does not tell its type.
std::vector<GameReward> DailyOrders::Rewards(const Database::DailyOrderEntryDbo& order,
                                             const GameCatalogue& catalogue) {
    std::vector<GameReward> rewards;
    auto add = [&](PropType type, int amount) {
        const GameProp* prop = catalogue.FindProp(type);
        if (amount <= 0 || !prop) return;
        GameReward reward;
        reward.rewardType = RewardType::Prop;
        reward.prop = prop;
        reward.rewardNum = amount;
        rewards.push_back(reward);
    };
    add(PropType::Gold, order.gold);
    add(PropType::Exp, order.exp);
    add(PropType::Diamond, order.diamond);
    add(PropType::Energy, order.energy);
    return rewards;
}

// The template is the chain's and says nothing of the level or quantity asked for, which the
// caller takes from the entry. Null also comes back for a known chain without a template.
const ItemTemplate* DailyOrders::Prefab(const Database::DailyOrderItemDbo& item,
                                        const GameCatalogue& catalogue) {
    const GameUpgradeableConfig* chain = catalogue.FindChain(item.chainId);
    return chain ? chain->prefab : nullptr;
}

}  // namespace Game::Logics::Gameplay
