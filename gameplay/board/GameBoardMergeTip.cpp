// The merge hint: every 2 seconds, while no drag is in progress, two items that could merge
// bounce slowly for a second. Fully fogged items never take part; a half-fogged one may pair
// with a clear one.
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "kit/util/ListEx.h"

namespace Game::Logics::Gameplay {

void GameBoard::CheckMatchTip() {
    if (_isDragging) return;
    _tipAll.clear();
    _tipClear.clear();
    for (auto& ref : _blocks) {
        GameBoardBlock* b = ref.Get();
        if (!b || b->IsEmpty() || b->IsFullLock()) continue;
        _tipAll.push_back(b);
        if (!b->IsLock()) _tipClear.push_back(b);
    }
    ZRKit::ListEx::Shuffle(_tipAll);
    ZRKit::ListEx::Shuffle(_tipClear);
    StopMatchTip();
    for (GameBoardBlock* b : _tipClear)
        for (GameBoardBlock* a : _tipAll) {
            if (a == b || !GameBlockItem::IsPair(b->item(), a->item())) continue;
            _tipItems[0] = b->leveledItem();
            _tipItems[1] = a->leveledItem();
            for (auto& ref : _tipItems)
                if (GameBlockUpgradeableItem* item = ref.Get()) item->ShowMergeTip();
            _tipCountdown = MergeTipSeconds;
            _isShowMergeTip = true;
            return;
        }
}

void GameBoard::StopMatchTip() {
    if (!_isShowMergeTip) return;
    _isShowMergeTip = false;
    for (auto& ref : _blocks)
        if (GameBoardBlock* b = ref.Get(); b && !b->IsEmpty() && !b->IsFullLock())
            if (auto* item = b->leveledItem()) item->StopMergeTip();
}

}  // namespace Game::Logics::Gameplay
