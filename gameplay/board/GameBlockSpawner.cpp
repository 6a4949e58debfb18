// A leveled item's spawning, countdowns and tap hint: what a tap on its selected cell makes,
// the tap counter with its cooldown and its recovery over time, opening over time, the paid and
// ad speed-ups, and the hint that a spawner can be tapped.
#include <algorithm>
#include <cmath>

#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/guide/GuideDbo.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/board/model/Taps.h"
#include "global/AudioManager.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/GameEvent.h"
#include "kit/util/TimeRule.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
namespace {

// Where the tap hint stands among the item's children (below the ring at 101).
constexpr int TapHintSiblingIndex = 100;
constexpr const char* NoEnergyTip = "common.noEnergy";  // term key

constexpr const char* CoolingTip = "board.spawner.cooling";  // term key, {time} left
constexpr float ShakeSeconds = 0.35f;
constexpr float ShakeWidth = 8;  // canvas units each way at the start
constexpr int ShakeSwings = 3;

std::int64_t Now() {
    return ZRKit::Utils::GetTimeStamp();
}

Model::TapRule TapsOf(const GameUpgradeableData& d) {
    return {d.spawnCount, d.minBasicCount, d.spawnCountRestoreTime};
}

}  // namespace

bool GameBlockUpgradeableItem::IsCd() const {
    const GameSpawnCdFx* ring = _spawnCdFx.Get();
    return ring && ring->running();
}

GameSpawnCdFx& GameBlockUpgradeableItem::SpawnCdFx() {
    if (!_spawnCdFx) {
        _spawnCdFx = &GameSpawnCdFx::Create(gameObject());
        // The level badge stays readable on top of the ring.
        if (engine::GameObject* badge = _badge.Get()) badge->SetAsLastSibling();
    }
    return *_spawnCdFx;
}

void GameBlockUpgradeableItem::ShowCoolingDown() {
    // A tap on a cooling spawner says why nothing grows: the look shakes, the tip tells the
    // time left.
    if (engine::GameObject* look = _look ? &_look->gameObject() : nullptr;
        look && !_shake.IsActive()) {
        const float x = look->transform.localPosition.x;
        engine::Ref<engine::GameObject> target(look);
        _shake = engine::tween::Value(0, 1, ShakeSeconds, [target, x](float t) {
                     if (engine::GameObject* o = target.Get())
                         o->transform.localPosition.x =
                             x + std::sin(t * ShakeSwings * 2 * 3.14159265f) * (1 - t) * ShakeWidth;
                 }).Link(*look);
    }
    // Whole seconds rounded up, as the ring counts them.
    const float left = std::ceil(_spawnCdFx ? _spawnCdFx->remaining() : 0);
    if (auto* tip = Global::Context::tip().Get())
        tip->Show(
            engine::Localization::Get().Format(CoolingTip, {{"time", GameSpawnCdFx::Label(left)}}));
}

int GameBlockUpgradeableItem::SpawnCountLeft() const {
    const auto* d = GetCurrentData();
    return d ? d->spawnCount - _curSpawnCount : 0;
}

std::optional<SpawnInfo> GameBlockUpgradeableItem::Spawn() {
    const GameUpgradeableData* d = GetCurrentData();
    GameContext* context = GameContext::Instance();
    if (!d || !_isReady || (context && !context->canSpawn)) return std::nullopt;
    BoardGuide::Emit("Spawn_Start");
    BoardGuide::Emit("ItemFinger_End");
    // A spawner that does not restore its taps is spent for merging once it is used.
    if (!d->isAutoRestoreCount) _canUpgradeable = false;

    switch (d->spawnType) {
        case SpawnType::Item:
            break;
        case SpawnType::Gold:
        case SpawnType::Energy:
        case SpawnType::Diamond:
        case SpawnType::Exp:
        case SpawnType::SpeedUpAll:
            return SpawnInfo{engine::Ref<GameBlockItem>(this), d};
        case SpawnType::None:
            return std::nullopt;
    }

    if (IsCd()) {
        ShowCoolingDown();
        return std::nullopt;
    }
    if (d->spawnData.empty()) return std::nullopt;
    auto& player = Database::DB::player();
    if (d->isCostEnergy && !player.HasEnoughEnergy(1)) {
        if (auto* tip = Global::Context::tip().Get())
            tip->Show(engine::Localization::Get().Text(NoEnergyTip));
        return std::nullopt;
    }
    ++_curSpawnCount;

    const ItemTemplate* product = nullptr;
    int productLevel = 1;
    auto& guide = Database::DB::guideDbo();
    if (Global::Context::tutorial().IsSectionRunning() && !guide.guideSpawns.empty()) {
        // The tutorial's scripted result: no choice, no cooldown, no disappearance.
        Guide::GuideSpawn scripted = guide.guideSpawns.front();
        guide.guideSpawns.erase(guide.guideSpawns.begin());
        guide.Save();
        const GameGeneralConfig* general = context ? context->generalConfig : nullptr;
        product = general ? general->GetItemPrefabById(scripted.itemId) : nullptr;
        productLevel = scripted.level;
        if (!product) {
            ZRKit::Log::Error("guideDbo.guideSpawns names an unknown chain \"" + scripted.itemId +
                              "\"; the spawn made nothing");
            return std::nullopt;
        }
    } else {
        const GameUpgradeableSpawnData* chosen = nullptr;
        if (d->spawnMode == SpawnMode::Fixed)
            chosen = d->GetFixedSpawnItem(_spawnItemRecords);
        else if (d->spawnMode == SpawnMode::Weight)
            chosen = d->GetRandomSpawnItem();
        if (chosen) {
            product = chosen->spawnItem;
            productLevel = chosen->level;
        }
        if (_curSpawnCount >= d->spawnCount) {
            if (d->spawnBehavior == SpawnBehavior::Destroy)
                engine::Destroy(gameObject());  // at the end of the frame: the product flies out
            else if (d->spawnBehavior == SpawnBehavior::Cd)
                CheckSpawnCd();
        }
        if (!product) return std::nullopt;
    }

    GameBlockUpgradeableItem& made = ItemFactory::CloneItem(*product, productLevel, gameObject());
    made.PlayManualSpawn();
    if (d->isCostEnergy) {
        player.ChangeEnergy(-1, true, false, false);
        player.Save();
    }
    return SpawnInfo{engine::Ref<GameBlockItem>(static_cast<GameBlockItem*>(&made)), d};
}

void GameBlockUpgradeableItem::CheckSpawnCd() {
    const GameUpgradeableData* d = GetCurrentData();
    if (!d) return;
    const Model::TapRule taps = TapsOf(*d);
    if (!Model::CoolsDown(taps, _curSpawnCount)) return;
    GameSpawnCdFx& ring = SpawnCdFx();
    float start = _curCdTime;
    if (_startSpawnTime <= 0) {
        _startSpawnTime = Now();
        _curCdTime = 0;
        start = 0;
    }
    const int refill = Model::UsedAfterCooldown(taps);
    engine::Ref<GameBlockUpgradeableItem> self(this);
    ring.onCompleted = [self, refill] {
        GameBlockUpgradeableItem* item = self.Get();
        if (!item) return;
        item->OnCdCompleted(refill);
        // A cooldown that ended by itself starts giving taps back over time.
        if (item->_startSpawnCountTime <= 0) item->_startSpawnCountTime = Now();
    };
    ring.Init(start, d->spawnCd);
    if (ring.running()) HideTapHint();
}

Model::Chest GameBlockUpgradeableItem::ModelChest() const {
    return Model::Chest{_isOpen, _isReady, Model::Countdown{_startSpawnTime}};
}

void GameBlockUpgradeableItem::TakeChest(const Model::Chest& chest) {
    _isOpen = chest.isOpen;
    _isReady = chest.isReady;
    _startSpawnTime = chest.opening.start;
}

void GameBlockUpgradeableItem::CheckOpenCd() {
    Model::Chest chest = ModelChest();
    if (!chest.Opening()) return;
    GameSpawnCdFx& ring = SpawnCdFx();
    // A new opening starts now; one resumed after a reload keeps its stamp and elapsed time.
    if (!chest.opening.Running()) _curCdTime = chest.opening.StartOrResume(Now());
    TakeChest(chest);
    HideTapHint();
    engine::Ref<GameBlockUpgradeableItem> self(this);
    ring.onCompleted = [self] {
        GameBlockUpgradeableItem* item = self.Get();
        if (!item) return;
        // The opening is over: its stamp must not pass for a cooldown started later.
        Model::Chest done = item->ModelChest();
        done.BecomeReady();
        item->TakeChest(done);
        item->_curCdTime = 0;
        item->CheckTapHint();
        item->Emit(ZRKit::GameEvent::GameplayMarkBoardSaveData);
        item->Emit(ZRKit::GameEvent::GameplayItemStatusBarUpdate);
    };
    ring.Init(_curCdTime, static_cast<float>(GetOpenTime()));
}

void GameBlockUpgradeableItem::OnCdCompleted(int initSpawnCount) {
    CheckTapHint();
    _curSpawnCount = initSpawnCount;
    _curCdTime = 0;
    _startSpawnTime = 0;
    _startSpawnCountTime = 0;
    Emit(ZRKit::GameEvent::GameplayMarkBoardSaveData);
    Emit(ZRKit::GameEvent::GameplayItemStatusBarUpdate);
}

void GameBlockUpgradeableItem::OnTick() {
    const std::int64_t now = Now();
    // Starts stamped ahead of now (the clock set back) begin now, and the board keeps that.
    if (HoldStarts(now)) Emit(ZRKit::GameEvent::GameplayMarkBoardSaveData);
    const GameUpgradeableData* d = GetCurrentData();
    if (!d || d->spawnBehavior != SpawnBehavior::Cd || IsCd() || !d->isAutoRestoreCount ||
        _curSpawnCount <= 0 || _startSpawnCountTime <= 0)
        return;
    const Model::Recovery back =
        Model::Recover(TapsOf(*d), _curSpawnCount, _startSpawnCountTime, now);
    _curSpawnCount = back.used;
    _startSpawnCountTime = back.since;
}

bool GameBlockUpgradeableItem::HoldStarts(std::int64_t now) {
    const bool countdown = ZRKit::TimeRule::HoldStart(_startSpawnTime, now);
    return ZRKit::TimeRule::HoldStart(_startSpawnCountTime, now) || countdown;
}

void GameBlockUpgradeableItem::SpeedUp(bool isAd) {
    bool opening = _isOpen && !_isReady && !_isTemp;
    _isReady = true;
    if (GameSpawnCdFx* ring = _spawnCdFx.Get()) ring->Stop();
    if (opening) {
        // Ending an opening early keeps the chest's contents: its taps are not touched.
        OnCdCompleted(_curSpawnCount);
        return;
    }
    const GameUpgradeableData* d = GetCurrentData();
    int refill = 0;
    if (d) {
        // An ad gives half the taps, rounded up when minBasicCount is odd.
        const Model::TapRule taps = TapsOf(*d);
        refill = isAd ? Model::UsedAfterAdSpeedUp(taps) : Model::UsedAfterCooldown(taps);
    }
    OnCdCompleted(refill);
}

void GameBlockUpgradeableItem::Open() {
    // A fogged item stays closed until its cell is unlocked.
    Model::Chest chest = ModelChest();
    if (!chest.Open(Now(), _isLock)) return;
    if (auto* audio = Global::AudioManager::Instance()) audio->PlayUISound(audio->openBox);
    TakeChest(chest);
    _curCdTime = 0;
    CheckOpenCd();
}

int GameBlockUpgradeableItem::GetOpenTime() const {
    const auto* d = GetCurrentData();
    return d ? d->openTime : 0;
}

void GameBlockUpgradeableItem::SetCurrentCdTime(float time) {
    _curCdTime = std::max(time, 0.0f);
    if (_curCdTime == 0) _startSpawnCountTime = 0;
}

void GameBlockUpgradeableItem::CheckTapHint() {
    const GameUpgradeableData* d = GetCurrentData();
    bool shown = d && !_isLock && !IsCd() && IsCheckTapTip && _isReady && _isOpen &&
                 d->spawnType == SpawnType::Item;
    if (!shown) {
        HideTapHint();
        return;
    }
    if (!_tapHintFx) {
        // A sparkle in the upper right corner that pulses gently.
        engine::Image& sparkle = engine::ui::Emoji(gameObject(), "TapHint", "✨", 34, {36, 36});
        sparkle.raycastTarget = false;
        engine::GameObject& o = sparkle.gameObject();
        o.SetSiblingIndex(TapHintSiblingIndex);
        o.transform.localScale = {0.8f, 0.8f, 1};
        engine::tween::Scale(o, 1.15f, 0.6f)
            .Ease(engine::tween::Ease::InOutSine)
            .Loops(-1, engine::tween::LoopType::Yoyo)
            .Link(o);
        _tapHintFx = &o;
    }
    _tapHintFx->SetActive(true);
}

void GameBlockUpgradeableItem::HideTapHint() {
    if (engine::GameObject* hint = _tapHintFx.Get(); hint && hint->activeSelf())
        hint->SetActive(false);
}

}  // namespace Game::Logics::Gameplay
