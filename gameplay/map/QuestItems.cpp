/*
 * Answers quest conditions from the scene's board. No state is kept here: each call looks the
 * board up afresh, so a missing board or a condition without a prefab gives a count of zero and
 * makes a removal do nothing.
 */
#include "gameplay/map/QuestItems.h"

#include "config/GameUpgradeableConfig.h"
#include "engine/Engine.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/ItemDetailPanel.h"
#include "global/Context.h"

namespace Game::Logics::Gameplay {

GameBoard* QuestItems::Board() {
    return engine::FindObjectOfType<GameBoard>();
}

int QuestItems::Count(const GameQuestMergeCondition& cond) {
    GameBoard* board = Board();
    return board && cond.prefab ? board->GetItemCount(cond.prefab->Config, cond.level) : 0;
}

void QuestItems::Take(const GameQuestMergeCondition& cond) {
    GameBoard* board = Board();
    if (!board || !cond.prefab) return;
    // Take does not compare the held count with the quantity; IsMet is the check for that.
    board->RemoveItem(cond.prefab->Config, cond.level, cond.quantity);
    board->RequestSave();
}

void QuestItems::ShowInfo(const GameQuestMergeCondition& cond) {
    const GameUpgradeableConfig* chain = cond.prefab ? cond.prefab->Config : nullptr;
    if (ItemDetailPanel* detail = Global::Context::Of<ItemDetailPanel>().Get(); detail && chain)
        detail->Show(cond.level, *chain);
}

}  // namespace Game::Logics::Gameplay
