#include "gameplay/board/GameBlockUpgradeableItem.h"

#include <algorithm>
#include <charconv>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "gameplay/board/ItemFactory.h"
#include "gameplay/board/QuestNeeds.h"
#include "kit/event/GameEvent.h"
#include "kit/util/StringEx.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {
namespace {

// Pixel height the emoji is rasterised at: twice the item's rect, sharp through bounces.
constexpr int LookPixels = 200;

}  // namespace

engine::SkeletonAnimation* GameBlockUpgradeableItem::Skeleton() const {
    return gameObject().GetComponent<engine::SkeletonAnimation>();
}

void GameBlockUpgradeableItem::Awake() {
    if (auto* context = GameContext::Instance(); context && context->catalogue)
        _duplicateFxPrefab = &context->catalogue->duplicateBubble;
    // Without a chain the limit is 1, so Equals refuses a merge from level 1 up.
    _maxLevel = _config ? _config->openLevel : 1;
    SetOpenFlagsFromLevel();
    // Taps come back over time (GameBlockSpawner.cpp).
    AddInterval(1.0f, [this] { OnTick(); });
    // A skeleton that is not ready takes its first animation from these fields; a ready one keeps
    // what it is playing.
    if (auto* s = Skeleton(); s && !s->ready()) {
        s->startingAnimation = "Idle";
        s->startingLoop = false;  // one breath, then the item rests still
    }
    RefreshLook();
}

void GameBlockUpgradeableItem::Start() {
    CheckTapHint();
}

std::string GameBlockUpgradeableItem::Category() const {
    return _config ? _config->category : std::string();
}

std::string GameBlockUpgradeableItem::ItemName() const {
    const auto* d = GetCurrentData();
    return d ? ZRKit::StringEx::ToLocalization(d->name) : std::string();
}

std::string GameBlockUpgradeableItem::ItemDesc() const {
    const auto* d = GetCurrentData();
    return d ? ZRKit::StringEx::ToLocalization(d->desc) : std::string();
}

std::string GameBlockUpgradeableItem::ItemNameKey() const {
    const auto* d = GetCurrentData();
    return d ? d->name : std::string();
}

std::string GameBlockUpgradeableItem::ItemDescKey() const {
    const auto* d = GetCurrentData();
    return d ? d->desc : std::string();
}

int GameBlockUpgradeableItem::Level() const {
    if (_curLevel == -1) {
        // Read once from the look's initial skin ("3" is level 3).
        auto* self = const_cast<GameBlockUpgradeableItem*>(this);
        // If the skin name does not begin with a number, from_chars leaves this at -1, so the
        // level still counts as unread and the next call tries again.
        int parsed = -1;
        if (auto* s = Skeleton()) {
            const std::string& skin = s->initialSkinName;
            std::from_chars(skin.data(), skin.data() + skin.size(), parsed);
        }
        self->_curLevel = parsed;
    }
    return _curLevel;
}

int GameBlockUpgradeableItem::SalePrice() const {
    const auto* d = GetCurrentData();
    return d ? d->salePrice : 0;
}

int GameBlockUpgradeableItem::UnlockPrice() const {
    const auto* d = GetCurrentData();
    if (!d) return 0;
    // A duplicate has its own price for being kept, separate from the price of unlocking an
    // ordinary item.
    return _isTemp ? d->unlockDuplicateCost : d->unlockPrice;
}

bool GameBlockUpgradeableItem::CanUnlockTempByAd() const {
    const auto* d = GetCurrentData();
    return _isTemp && d && d->canUnlockDuplicateByAd;
}

int GameBlockUpgradeableItem::SpeedUpCost() const {
    const auto* d = GetCurrentData();
    return d ? d->speedUpCost : 0;
}

bool GameBlockUpgradeableItem::CanSpeedUpByAd() const {
    const auto* d = GetCurrentData();
    // Without data the answer is false, unlike the base class, which allows the ad.
    return d ? d->speedUpByAd : false;
}

Gameplay::SpawnType GameBlockUpgradeableItem::SpawnType() const {
    const auto* d = GetCurrentData();
    return d ? d->spawnType : SpawnType::None;
}

const GameUpgradeableData* GameBlockUpgradeableItem::GetCurrentData() const {
    // Asks Level() rather than _curLevel, so that a level not read yet is parsed from the skin
    // first.
    return _config ? _config->DataOf(Level()) : nullptr;
}

Model::Item GameBlockUpgradeableItem::ModelItem() const {
    Model::Item m;
    if (_config) m.chain = _config->id;
    // Items of different classes share one C++ type: the template's class name tells them apart.
    if (_template) m.kind = _template->className;
    m.level = Level();
    m.maxLevel = _maxLevel;
    m.canUpgradeable = _canUpgradeable;
    m.isOpen = _isOpen;
    m.isReady = _isReady;
    m.isTemp = _isTemp;
    return m;
}

bool GameBlockUpgradeableItem::Equals(const GameBlockItem* other) const {
    // The runtime class must match too (an item without a template has no class name).
    if (!other || typeid(*this) != typeid(*other)) return false;
    const auto* o = static_cast<const GameBlockUpgradeableItem*>(other);
    return Model::IsPair(ModelItem(), o->ModelItem());
}

// Writes the level as the skin name (4 becomes "4"), the form Level() parses. Flags, tap counter
// and countdowns are left to the caller.
void GameBlockUpgradeableItem::SetLevel(int level) {
    _curLevel = level;
    if (auto* s = Skeleton()) {
        s->initialSkinName = std::to_string(level);
        s->SetSkin(s->initialSkinName);
    }
    RefreshLook();
}

// An item with no data counts as open and ready. With data, only the Instant way does; otherwise
// the item starts closed and Open() begins its countdown.
void GameBlockUpgradeableItem::SetOpenFlagsFromLevel() {
    const auto* d = GetCurrentData();
    bool instant = !d || d->openWay == ItemOpenWay::Instant;
    _isOpen = instant;
    _isReady = instant;
}

// The used taps carry over to the new level. With 10 used and minBasicCount 3, a new spawnCount of
// 12 leaves 2 taps and no cooldown, while a spawnCount of 10 leaves none and CheckSpawnCd starts
// one.
void GameBlockUpgradeableItem::Upgrade() {
    SetLevel(Level() + 1);
    // White also brings the level badge back, since ChangeColor hides it for other tints.
    ChangeColor(engine::Color::White());
    if (auto* ring = _spawnCdFx.Get(); ring && ring->running()) {
        ring->Stop();
        // The stopped countdown's stamp must not return as a cooldown after a reload.
        _startSpawnTime = 0;
        _curCdTime = 0;
    }
    SetOpenFlagsFromLevel();
    // Taps still used up at the new level cool down afresh, as a reload would.
    CheckSpawnCd();
    PlayAnim("ManualSpawn", false, 1);
    // Comes after the flags and the cooldown, because both decide whether the hint shows.
    CheckTapHint();
}

void GameBlockUpgradeableItem::PlayAnim(const char* anim, bool loop, float timeScale) {
    auto* s = Skeleton();
    if (!s) return;
    // The speed can be set only when PlayOrStart hands back an entry.
    if (auto entry = s->PlayOrStart(anim, loop)) entry->timeScale = timeScale;
}

void GameBlockUpgradeableItem::ShowMergeTip() {
    // Marks the loop as a hint, so that StopMergeTip knows it has something to end.
    _isHinting = true;
    PlayAnim("ManualSpawn", true, 0.5f);
}

void GameBlockUpgradeableItem::StopMergeTip() {
    // Items that are not hinting keep what they play (their idle loop).
    if (!_isHinting) return;
    _isHinting = false;
    PlayAnim("Idle", false, 1);
}

bool GameBlockUpgradeableItem::CheckInQuest() const {
    // A fogged item or a temporary duplicate does not count towards a quest, even if its chain and
    // level are wanted.
    if (_isLock || _isTemp) return false;
    return QuestNeeds::IsWanted(*this);
}

namespace {

// Copies `from` into `to`; when both hold the same keys (a steady item) only the counts are
// assigned, so no node or key string is made again.
void AssignCounts(std::map<std::string, int>& to, const std::map<std::string, int>& from) {
    // Maps iterate in key order, so equal sizes and equal keys at each position prove the same key
    // set, and the loop below can then advance both maps in step. The size test must come first,
    // as std::equal is given no end for the second map.
    bool sameKeys = to.size() == from.size() &&
                    std::equal(to.begin(), to.end(), from.begin(),
                               [](const auto& a, const auto& b) { return a.first == b.first; });
    if (!sameKeys) {
        to = from;
        return;
    }
    auto source = from.begin();
    for (auto& [key, count] : to)
        count = (source++)->second;
}

}  // namespace

GameUpgradeableItemDbo GameBlockUpgradeableItem::BuildDbo() const {
    GameUpgradeableItemDbo d;
    BuildDbo(d);
    return d;
}

// Fills a record the caller may reuse, so typeOrId is cleared when there is no chain; otherwise
// the id of an earlier item would remain.
void GameBlockUpgradeableItem::BuildDbo(GameUpgradeableItemDbo& d) const {
    if (_config)
        d.typeOrId = _config->id;
    else
        d.typeOrId.clear();
    d.level = Level();
    d.curSpawnCount = _curSpawnCount;
    // Only the start stamp is stored, not the elapsed time, which FromDbo works out again from the
    // clock.
    d.startCdTime = _startSpawnTime;
    AssignCounts(d.spawnItemRecords, _spawnItemRecords);
    d.startSpawnCountTime = _startSpawnCountTime;
    d.isOpen = _isOpen;
    d.isReady = _isReady;
    d.isTemp = _isTemp;
    d.canUpgradeable = _canUpgradeable;
}

void GameBlockUpgradeableItem::FromDbo(const GameUpgradeableItemDbo& dbo) {
    SetLevel(dbo.level);
    _startSpawnTime = dbo.startCdTime;
    _spawnItemRecords = dbo.spawnItemRecords;
    _startSpawnCountTime = dbo.startSpawnCountTime;
    _isOpen = dbo.isOpen;
    _isReady = dbo.isReady;
    _canUpgradeable = dbo.canUpgradeable;
    if (dbo.isTemp) {
        SetupTemp();
    } else {
        _isTemp = false;
        ShowDuplicateBubble(false);
    }
    // The countdown went on while the game was closed; a start stamped ahead of now (the clock
    // set back) begins now, and the board keeps that.
    const std::int64_t now = ZRKit::Utils::GetTimeStamp();
    const bool held = HoldStarts(now);
    if (_startSpawnTime > 0)
        SetCurrentCdTime(static_cast<float>(now - _startSpawnTime));
    else
        _curCdTime = 0;
    _curSpawnCount = dbo.curSpawnCount;
    CheckSpawnCd();
    // A duplicate's countdown is its time limit, never an opening.
    if (!_isTemp) CheckOpenCd();
    CheckTempCd();
    if (held) Emit(ZRKit::GameEvent::GameplayMarkBoardSaveData);
}

// Makes the bubble only when it has to be shown, so restoring an ordinary item creates none.
void GameBlockUpgradeableItem::ShowDuplicateBubble(bool shown) {
    if (!_duplicateFx && shown && _duplicateFxPrefab)
        _duplicateFx = &ItemFactory::CloneBubble(*_duplicateFxPrefab, gameObject());
    if (auto* fx = _duplicateFx.Get()) fx->SetActive(shown);
}

void GameBlockUpgradeableItem::ChangeColor(engine::Color color) {
    if (auto* s = Skeleton()) s->SetColor(color);
    if (auto* look = _look.Get()) look->color = color;
    // The badge shows only on a clear cell: a grey item is a fogged one.
    if (auto* badge = _badge.Get()) badge->SetActive(color == engine::Color::White());
}

void GameBlockUpgradeableItem::UpdateStatus(bool isLock) {
    // Set first, because CheckTapHint reads it.
    _isLock = isLock;
    if (isLock)
        HideTapHint();
    else
        CheckTapHint();
}

// Does nothing without a template. If the template has no look for the level, the old sprite stays
// while the badge still takes the new number.
void GameBlockUpgradeableItem::RefreshLook() {
    if (!_template) return;
    int level = Level();
    const std::string* emoji = _template->LookOf(level);
    if (auto* look = _look.Get(); look && emoji)
        look->sprite =
            engine::Engine::Current().Service<engine::TextSystem>().Emoji(*emoji, LookPixels);
    if (auto* text = _levelBadge.Get()) text->text = std::to_string(level);
}

}  // namespace Game::Logics::Gameplay
