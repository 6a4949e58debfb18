// The board's part of a tap on the selected block: a spawner's product flies into the first
// empty block, a currency item flies to its counter on the status bar and pays on arrival, a
// speed-up item ends every countdown on the board.
#include <algorithm>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "kit/ui/UIManager.h"

namespace Game::Logics::Gameplay {
namespace {

constexpr float PayFlightSeconds = 0.5f;

// The status bar counter a currency item flies to.
engine::Vec3 CounterOf(SpawnType type) {
    const Global::StatusBarTargets* bar = Global::Context::statusBar().Get();
    if (!bar) return {};
    switch (type) {
        case SpawnType::Gold:
            return bar->GoldBarPos();
        case SpawnType::Energy:
            return bar->EnergyBarPos();
        case SpawnType::Diamond:
            return bar->DiamondBarPos();
        default:
            return bar->ExpBarPos();
    }
}

void Pay(const GameUpgradeableData& data) {
    auto& player = Database::DB::player();
    switch (data.spawnType) {
        case SpawnType::Gold:
            player.ChangeGold(data.gold, true);
            break;
        case SpawnType::Diamond:
            player.ChangeDiamond(data.diamond, true);
            break;
        case SpawnType::Energy:
            // Energy items may lift energy above its cap.
            player.ChangeEnergy(data.energy, true, false, true);
            break;
        case SpawnType::Exp:
            player.ChangeExp(data.exp, true);
            break;
        default:
            return;
    }
    player.Save();
}

}  // namespace

std::optional<SpawnInfo> GameBoardBlock::TrySpawn() {
    if (IsEmpty()) return std::nullopt;
    auto* item = leveledItem();
    return item ? item->Spawn() : std::nullopt;
}

void GameBoard::FlyToCounter(GameBlockItem& item, const GameUpgradeableData& data) {
    // The tapped item itself is the payout: it flies to its counter and pays there.
    engine::GameObject& o = item.gameObject();
    if (engine::GameObject* bar = ZRKit::UI::UIManager::uiPopupRoot().Get()) {
        engine::Vec3 from = o.WorldPosition();
        o.SetParent(bar);
        o.SetWorldPosition(from);
        o.SetAsLastSibling();
    }
    _payouts.push_back({engine::Ref<engine::GameObject>(o), &data});
    const engine::GameObject* flying = &o;
    engine::tween::Move(o, CounterOf(data.spawnType), PayFlightSeconds)
        .Ease(engine::tween::Ease::Linear)
        .Link(gameObject())
        .OnComplete([this, flying] { PayOnArrival(flying); });
}

void GameBoard::PayOnArrival(const engine::GameObject* item) {
    auto it = std::find_if(_payouts.begin(), _payouts.end(),
                           [item](const Payout& p) { return p.item.Get() == item; });
    if (it == _payouts.end()) return;
    Payout payout = *it;
    _payouts.erase(it);
    Pay(*payout.data);
    if (engine::GameObject* obj = payout.item.Get()) engine::Destroy(*obj);
}

void GameBoard::SpawnItem() {
    GameBoardBlock* held = _dragTarget.Get();
    if (!held || !held->item()) return;
    const Model::Board& board = model();
    // A spawner on a full board does nothing; its product lands in the first empty cell.
    if (!board.CanUse(held->item()->SpawnType() == SpawnType::Item)) return;
    GameBoardBlock* empty = BlockOf(board.FirstEmpty());
    std::optional<SpawnInfo> info = held->TrySpawn();
    if (!info || !info->item || !info->itemData) return;
    GameBlockItem& item = *info->item;
    const GameUpgradeableData& data = *info->itemData;

    switch (data.spawnType) {
        case SpawnType::Item:
            if (empty) empty->PutItem(item, false);
            // A spawner that used its last tap is going away: its cell is empty from now on.
            if (GameBlockItem* spawner = held->item();
                spawner && spawner->gameObject().destroyRequested()) {
                held->RemoveItem(false);
                SetIndicatorShown(false);
                held->Selected();
            }
            break;
        case SpawnType::Gold:
        case SpawnType::Energy:
        case SpawnType::Diamond:
        case SpawnType::Exp:
            FlyToCounter(item, data);
            SetIndicatorShown(false);
            held->RemoveItem(false);
            held->Selected();
            break;
        case SpawnType::SpeedUpAll:
            for (auto& ref : _blocks) {
                GameBoardBlock* b = ref.Get();
                if (!b || b == held || b->IsLock() || b->IsEmpty() || !b->item()) continue;
                // Only running countdowns end: an idle spawner keeps its taps, a closed chest
                // stays closed, a duplicate keeps its time limit.
                auto* leveled = b->leveledItem();
                if (leveled && leveled->IsCd() && !leveled->IsTemp()) leveled->SpeedUp(false);
            }
            SetIndicatorShown(false);
            held->RemoveItem(true);
            held->Selected();
            break;
        case SpawnType::None:
            break;
    }
    RequestSave();
}

}  // namespace Game::Logics::Gameplay
