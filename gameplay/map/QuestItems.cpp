#include "gameplay/map/QuestItems.h"

#include "config/GameUpgradeableConfig.h"
#include "engine/Engine.h"
#include "gameplay/board/GameBoard.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "global/LocalizationMaster.h"

namespace Game::Logics::Gameplay {
namespace {

// The held item of `b` when it counts for `chain` at `level`.
bool Counts(const GameBoardBlock* b, const GameUpgradeableConfig* chain, int level) {
    if (!b || b->IsEmpty() || b->IsLock() || !b->item()) return false;
    const GameBlockItem* item = b->item();
    return !item->IsTemp() && item->Config() == chain && item->Level() == level;
}

}  // namespace

GameBoard* QuestItems::Board() {
    return engine::FindObjectOfType<GameBoard>();
}

int QuestItems::Count(const GameQuestMergeCondition& cond) {
    GameBoard* board = Board();
    if (!board || !cond.prefab) return 0;
    int count = 0;
    for (const auto& ref : board->blocks())
        if (Counts(ref.Get(), cond.prefab->Config, cond.level)) ++count;
    return count;
}

int QuestItems::Take(const GameQuestMergeCondition& cond) {
    GameBoard* board = Board();
    if (!board || !cond.prefab) return 0;
    int taken = 0;
    for (const auto& ref : board->blocks()) {
        if (taken >= cond.quantity) break;
        GameBoardBlock* b = ref.Get();
        if (!Counts(b, cond.prefab->Config, cond.level)) continue;
        b->RemoveItem(true);
        ++taken;
    }
    if (taken > 0) board->RequestSave();
    return taken;
}

void QuestItems::ShowInfo(const GameQuestMergeCondition& cond) {
    const GameUpgradeableConfig* chain = cond.prefab ? cond.prefab->Config : nullptr;
    const auto* data = chain ? chain->DataOf(cond.level) : nullptr;
    if (auto* tip = Global::Context::tip.Get(); tip && data)
        tip->Show(Global::LocalizationMaster::GetLocalization(data->name));
}

}  // namespace Game::Logics::Gameplay
