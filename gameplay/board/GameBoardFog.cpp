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
    // The model works out which cells open, in order; each block then opens one step.
    _fogOpened.clear();
    model();
    _model.OpenFogAround({static_cast<int>(block.Index.x), static_cast<int>(block.Index.y)},
                         curIsLock, _fogOpened);
    OpenFogSteps();
}

void GameBoard::UnlockFullBlock(float x, float y, bool curIsLock) {
    if (y >= MaxRow || x < 0 || x >= MaxCol || y < 0) return;
    _fogOpened.clear();
    model();
    _model.OpenFullFogAt({static_cast<int>(x), static_cast<int>(y)}, curIsLock, _fogOpened);
    OpenFogSteps();
}

void GameBoard::OpenFogSteps() {
    // An unlock tells its listeners, who may open fog in turn: walk a list of our own.
    std::vector<std::size_t> steps;
    steps.swap(_fogOpened);
    for (std::size_t k : steps)
        if (GameBoardBlock* b = BlockOf(k)) b->Unlock();
    steps.clear();
    if (steps.capacity() > _fogOpened.capacity()) _fogOpened.swap(steps);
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
