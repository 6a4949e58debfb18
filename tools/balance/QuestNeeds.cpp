/*
 * Works out from the quest graphs, the quest record and the board which items are worth making or
 * keeping. Now builds a snapshot in three passes: what the quests ask for, what of it is not yet
 * held, and which chains convert into a wanted one. Want, Wanted and Useful only look things up in
 * that snapshot, so it must be taken again once items or quests change; Unlocked and CanHandIn
 * read the live player and board.
 */
#include "tools/balance/QuestNeeds.h"

#include <algorithm>

#include "config/GameCatalogue.h"
#include "config/quest/GameQuestCategory.h"
#include "config/quest/GameQuestConfig.h"
#include "config/quest/GameQuestGraph.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/quest/GameQuestDbo.h"
#include "engine/Engine.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;

// Null when the condition names no prefab, so callers test the result before using it.
Chain ChainOf(const Gameplay::GameQuestMergeCondition& c) {
    return c.prefab ? c.prefab->Config : nullptr;
}

}  // namespace

QuestNeeds QuestNeeds::Now() {
    QuestNeeds n;
    const Gameplay::GameQuestCategory* category = DB::questCategory();
    if (!category) return n;
    for (const auto& area : category->graphs)
        for (const auto& node : area->nodes()) {
            auto* quest = dynamic_cast<const Gameplay::GameQuestNode*>(node.get());
            if (!quest || !quest->questConfig) continue;
            const Gameplay::GameQuestConfig& q = *quest->questConfig;
            if (DB::questDbo().IsCompleted(q.id)) continue;
            const bool open = DB::questDbo().IsOpen(q.id);
            if (open) n.open.push_back(&q);
            for (const auto& c : q.mergeConditions) {
                Chain chain = ChainOf(c);
                if (!chain) continue;
                // A chain seen for the first time starts at 0 here. This stands before the open
                // test because quests not yet open count as well.
                n.topLeft[chain] = std::max(n.topLeft[chain], c.level);
                if (!open) continue;
                // Two open quests asking for 2 and 1 of the same level make 3.
                n.wanted[chain][c.level] += c.quantity;
            }
        }
    // What the board and the bag hold already is not worth making again.
    auto* board = engine::FindObjectOfType<Gameplay::GameBoard>();
    // With 3 of 3 held at level 4 and 0 of 1 at level 2, topOpen becomes 2. Without a board
    // everything counts as missing.
    for (const auto& [chain, levels] : n.wanted)
        for (const auto& [level, quantity] : levels)
            if (!board || board->GetItemCount(chain, level) < quantity)
                n.topOpen[chain] = std::max(n.topOpen[chain], level);
    // A chain no spawner makes comes from merging another chain to its top (seed paper turns
    // into a seed bag): that chain is wanted up to its top level while the other is.
    if (const auto* context = Gameplay::GameContext::Instance(); context && context->catalogue)
        for (const auto& chain : context->catalogue->chains()) {
            const Gameplay::ItemTemplate* into = chain->convertItem;
            Chain made = into ? into->Config : nullptr;
            if (!made) continue;
            if (n.topOpen.count(made)) n.topOpen[chain.get()] = chain->openLevel;
            if (n.topLeft.count(made))
                n.topLeft[chain.get()] = std::max(n.topLeft[chain.get()], chain->openLevel);
        }
    return n;
}

int QuestNeeds::Want(Chain chain, int level) const {
    auto c = wanted.find(chain);
    if (c == wanted.end()) return 0;
    auto l = c->second.find(level);
    return l == c->second.end() ? 0 : l->second;
}

bool QuestNeeds::Wanted(Chain chain, int level) const {
    auto t = topOpen.find(chain);
    // A shortfall at level 5 makes levels 1 to 5 wanted, but not 6.
    return t != topOpen.end() && t->second >= level;
}

bool QuestNeeds::Useful(Chain chain, int level) const {
    auto t = topLeft.find(chain);
    return t != topLeft.end() && t->second >= level;
}

bool Unlocked(const Gameplay::GameQuestConfig& quest) {
    return quest.questUnlockType != Gameplay::QuestUnlockType::Level ||
           DB::player().level >= quest.unlockLevel;
}

bool CanHandIn(const Gameplay::GameQuestConfig& quest) {
    auto* board = engine::FindObjectOfType<Gameplay::GameBoard>();
    // A quest without conditions is turned down here, since all_of over an empty list is true.
    if (!board || quest.mergeConditions.empty()) return false;
    return std::all_of(quest.mergeConditions.begin(), quest.mergeConditions.end(),
                       [board](const Gameplay::GameQuestMergeCondition& c) {
                           Chain chain = ChainOf(c);
                           // A condition without a chain can never be met, so it blocks the
                           // hand-in.
                           return chain && board->GetItemCount(chain, c.level) >= c.quantity;
                       });
}

}  // namespace balance
