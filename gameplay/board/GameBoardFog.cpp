// How fog opens on the board: a merge opens its four neighbours one step (only when the merge
// happened under half fog), an unlock-all fog clears at once and passes the opening on in a
// chain, and a block keeps a temporary duplicate once it is paid for.
#include "engine/Engine.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {

void GameBoard::UnlockAroundItem(GameBoardBlock& block, bool curIsLock) {
    float x = block.Index.x, y = block.Index.y;
    UnlockFullBlock(x - 1, y, curIsLock);
    UnlockFullBlock(x + 1, y, curIsLock);
    UnlockFullBlock(x, y - 1, curIsLock);
    UnlockFullBlock(x, y + 1, curIsLock);
}

void GameBoard::UnlockFullBlock(float x, float y, bool curIsLock) {
    if (y >= MaxRow || x < 0 || x >= MaxCol || y < 0) return;
    // Fogged blocks never move, so creation order k is the block at grid place (x, y).
    auto k = static_cast<int>(y * MaxCol + x);
    if (k < 0 || k >= static_cast<int>(_blocks.size())) return;
    GameBoardBlock* b = _blocks[static_cast<std::size_t>(k)].Get();
    if (!b || !b->IsFullLock()) return;
    if (b->_fogItem->UnlockAll()) {
        // Clears in one step; it is no longer fully fogged, so the chain cannot come back.
        b->Unlock();
        UnlockAroundItem(*b, true);
    } else if (curIsLock) {
        b->Unlock();
    }
}

void GameBoardBlock::UnlockTemp() {
    GameBlockItem* it = _item.Get();
    if (!it) return;
    it->CancelTemp();
    CheckItemInQuestStatus();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayUnlockSomeOne, this);
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestUpdate);
}

void GameBoardBlock::RemoveFogItem() {
    if (GameFog* fog = _fogItem.Get()) engine::Destroy(fog->gameObject());
    _fogItem.Reset();
}

}  // namespace Game::Logics::Gameplay
