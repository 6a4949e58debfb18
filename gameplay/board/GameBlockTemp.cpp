// Temporary duplicates: a bonus copy of a merged item that the player keeps by paying diamonds
// or watching an ad before its time limit runs out; left alone it turns into a level-3 gold
// item in its cell. While temporary it cannot merge or spawn and shows a bubble and the ring.
#include "engine/Engine.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/board/ItemFactory.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/RandomUtils.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
namespace {

// The level of the gold item a duplicate turns into.
constexpr int ExpiredGoldLevel = 3;

// The block holding `item`: its parent, or (while it flies in) the board's block that owns it.
GameBoardBlock* OwnBlock(GameBlockUpgradeableItem& item) {
    engine::GameObject* parent = item.gameObject().parent();
    if (auto* b = parent ? parent->GetComponent<GameBoardBlock>() : nullptr;
        b && b->item() == &item)
        return b;
    if (auto* board = engine::FindObjectOfType<GameBoard>())
        for (const auto& ref : board->blocks())
            if (GameBoardBlock* b = ref.Get(); b && b->item() == &item) return b;
    return nullptr;
}

}  // namespace

bool GameBlockUpgradeableItem::TryGetDuplicateItem(GameBlockItem*& item) {
    item = nullptr;
    const GameUpgradeableData* d = GetCurrentData();
    if (!d || !d->isOpenDuplicate || Global::Context::tutorial().IsSectionRunning()) return false;
    if (ZRKit::RandomUtils::Value() > d->triggerDuplicateChance) return false;
    const ItemTemplate* tmpl = _config && _config->prefab ? _config->prefab : _template;
    if (!tmpl) return false;
    GameBlockUpgradeableItem& copy = ItemFactory::CloneItem(*tmpl, Level(), gameObject());
    // The copy's own time limit starts now (SetupTemp); this item has no countdown to stamp.
    copy.SetupTemp();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayMarkBoardSaveData);
    item = &copy;
    return true;
}

void GameBlockUpgradeableItem::SetupTemp() {
    _isReady = false;
    _isTemp = true;
    _isLock = true;
    ShowDuplicateBubble(true);
    CheckTempCd();
}

void GameBlockUpgradeableItem::CheckTempCd() {
    if (!_isTemp) return;
    GameSpawnCdFx& ring = SpawnCdFx();
    if (_startSpawnTime <= 0) {
        _startSpawnTime = ZRKit::Utils::GetTimeStamp();
        _curCdTime = 0;
    }
    HideTapHint();
    engine::Ref<GameBlockUpgradeableItem> self(this);
    ring.onCompleted = [self] {
        if (auto* it = self.Get()) it->OnTempExpired();
    };
    const GameUpgradeableData* d = GetCurrentData();
    ring.Init(_curCdTime, d ? static_cast<float>(d->unlockDuplicateTimeout) : 0.0f);
}

void GameBlockUpgradeableItem::OnTempExpired() {
    if (!_isTemp) return;
    GameBoardBlock* block = OwnBlock(*this);
    if (!block) {
        // Restored from the save with its time already up: its block takes it at the end of
        // this load, so the change to gold waits a frame.
        engine::Ref<GameBlockUpgradeableItem> self(this);
        AddTimeout(0, [self] {
            if (auto* it = self.Get()) it->OnTempExpired();
        });
        return;
    }
    const GameGeneralConfig* general = GameContext::Instance()->generalConfig;
    const ItemTemplate* gold =
        general ? general->GetItemPrefabById(GameUpgradeableConfig::GoldId) : nullptr;
    if (!gold) {
        ZRKit::Log::Error("a duplicate ran out but the catalogue has no gold chain; it stays");
        return;
    }
    engine::GameObject* parent = gameObject().parent();
    GameBlockUpgradeableItem& coins =
        ItemFactory::CloneItem(*gold, ExpiredGoldLevel, parent ? *parent : block->gameObject());
    block->RemoveItem(true);
    block->PutItem(coins, false);
    block->CheckItemInQuestStatus();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayMarkBoardSaveData);
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayItemStatusBarUpdate);
}

void GameBlockUpgradeableItem::CancelTemp() {
    _isLock = false;
    _isTemp = false;
    _isReady = true;
    if (engine::GameObject* fx = _duplicateFx.Get()) engine::Destroy(*fx);
    _duplicateFx.Reset();
    if (GameSpawnCdFx* ring = _spawnCdFx.Get()) ring->Stop();
    OnCdCompleted(0);
}

}  // namespace Game::Logics::Gameplay
