/*
 * Keeps one cell of the board: the item it holds, the fog over it and the quest mark on top. Fog
 * decides how the item looks and whether the cell is locked, so code that changes fog or loads a
 * record calls CheckItemStatus afterwards to bring the item in line. PutItem, RemoveItem,
 * UpgradeItem and Unlock change the cell during play and send the quest update event; FromDbo and
 * BuildDbo carry the same state in from and out to the saved record. Callbacks that finish later
 * hold Refs and check them, because the block or item may be gone by then.
 */
#include "gameplay/board/GameBoardBlock.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/ItemFactory.h"
#include "global/AudioManager.h"
#include "global/Context.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

void QuestUpdate() {
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayQuestUpdate);
}

}  // namespace

void GameBoardBlock::Awake() {
    Init();
}

void GameBoardBlock::Init() {
    // Runs once however often it is called, so the mark is not built twice; an item or fog already
    // assigned is kept.
    if (_initialised) return;
    _initialised = true;
    if (!_item)
        if (auto* found = gameObject().GetComponentInChildren<GameBlockUpgradeableItem>(true))
            _item = static_cast<GameBlockItem*>(found);
    if (!_fogItem) _fogItem = gameObject().GetComponentInChildren<GameFog>(true);
    if (!_itemInQuestStatus) {
        const auto& theme = ZRKit::UI::Theme::Get();
        engine::Image& mark = engine::ui::Panel(gameObject(), "QuestMark", {30, 30}, {-32, 32},
                                                theme.palette.good, 15);
        mark.raycastTarget = false;
        engine::ui::Emoji(mark.gameObject(), "Icon", "✔️", 20);
        mark.gameObject().SetActive(false);
        _itemInQuestStatus = &mark.gameObject();
    }
    CheckItemStatus();
}

// Half fog counts as locked too; a missing fog and a clear one both mean unlocked.
bool GameBoardBlock::IsLock() const {
    const GameFog* fog = _fogItem.Get();
    return fog && !fog->IsClear();
}

bool GameBoardBlock::IsFullLock() const {
    return IsLock() && _fogItem->IsFullFog();
}

// An inactive item counts as not shown. Full fog hides its item that way, so the lock state is
// passed along to tell the two cases apart.
bool GameBoardBlock::IsEmpty() const {
    const GameBlockItem* it = _item.Get();
    return Model::Cell::EmptyWith(it && it->gameObject().activeSelf(), IsLock());
}

// Chains are compared by config pointer, and an item without a config matches nothing, not even
// another one without.
bool GameBoardBlock::Exists(const GameBlockItem* other, int level) const {
    const GameBlockItem* it = _item.Get();
    if (!it || !other || !it->Config() || it->Config() != other->Config()) return false;
    return it->Level() == level;
}

bool GameBoardBlock::Exists(const GameBlockItem* other) const {
    return other && Exists(other, other->Level());
}

bool GameBoardBlock::SameAs(const GameBoardBlock& other) const {
    return GameBlockItem::IsPair(_item.Get(), other._item.Get());
}

// The cell is refilled in place, so every branch must write or reset its item; otherwise the
// previous one would linger.
void GameBoardBlock::FillModelCell(Model::Cell& cell) const {
    cell.present = true;
    cell.place = {static_cast<int>(Index.x), static_cast<int>(Index.y)};
    const GameFog* fog = _fogItem.Get();
    cell.fog = !IsLock() ? Model::Fog::Clear : IsFullLock() ? Model::Fog::Full : Model::Fog::Half;
    cell.unlockAll = fog && fog->UnlockAll();
    cell.canDrag = CanDrag;
    const GameBlockItem* it = _item.Get();
    cell.itemShown = it && it->gameObject().activeSelf();
    if (const auto* leveled = leveledItem()) {
        cell.item = leveled->ModelItem();
    } else if (it) {
        // Not a leveled item: it stands in the cell but merges with nothing.
        cell.item = Model::Item{};
        cell.item->canUpgradeable = false;
    } else {
        cell.item.reset();
    }
}

GameBlockUpgradeableItem* GameBoardBlock::leveledItem() const {
    return dynamic_cast<GameBlockUpgradeableItem*>(_item.Get());
}

// The block holds the item from the start, before the flight ends, so a save made meanwhile
// already includes it. Dragging stays off until the landing completes.
void GameBoardBlock::PutItem(GameBlockItem& item, bool fromInventory) {
    _item = &item;
    CanDrag = false;
    if (auto* c = item.Config()) BoardGuide::RecordDiscovered(c->id, item.Level());

    engine::GameObject& o = item.gameObject();
    engine::Vec3 p = o.WorldPosition();
    engine::Vec3 d = gameObject().WorldPosition();
    o.SetParent(gameObject().parent());
    // Restores the position the item had before its parent changed, so the flight starts where the
    // item stood.
    o.SetWorldPosition(p);
    o.SetAsLastSibling();
    o.transform.localScale = {0, 0, 1};

    engine::Ref<GameBoardBlock> self(this);
    engine::Ref<engine::GameObject> flying(&o);
    // Last leg, shared by both routes: 0.2 s to the centre, then the item becomes the block's
    // child and can be dragged. The guide events go out even if the block or item vanished during
    // the move.
    auto land = [self, flying, d] {
        engine::GameObject* obj = flying.Get();
        if (!obj) return;
        engine::tween::Scale(*obj, BoardLook::ItemScale, 0.2f);
        engine::tween::Move(*obj, d, 0.2f).OnComplete([self, flying] {
            BoardGuide::Emit("Spawn_Item");
            BoardGuide::Emit("Guide_PutItemFinished");
            GameBoardBlock* block = self.Get();
            engine::GameObject* obj = flying.Get();
            if (!block || !obj) return;
            block->CanDrag = true;
            obj->SetParent(&block->gameObject());
            obj->transform.localPosition = {};
            block->CheckItemInQuestStatus();
        });
    };
    if (fromInventory) {
        engine::tween::Scale(o, BoardLook::ItemScale, 0.2f).Ease(engine::tween::Ease::Linear);
        // Already at the centre, so the move in land covers no distance and serves for its
        // completion step.
        o.SetWorldPosition(d);
        land();
    } else {
        engine::tween::Scale(o, 1.1f, 0.2f).OnComplete([flying] {
            if (auto* obj = flying.Get()) engine::tween::Scale(*obj, 0.4f, 0.2f);
        });
        engine::Vec3 toward = d - p;
        float length = toward.Length();
        // The jump stops 35 units short and land covers the rest. From 140 units away, 35 / 140 =
        // 0.25, so the jump covers 105. At 35 or less it hops in place, which also avoids dividing
        // by zero.
        engine::Vec3 shortOf = length > 35 ? d - toward * (35 / length) : p;
        engine::tween::Jump(o, shortOf, 25, 1, 0.4f).OnComplete(land);
    }
    QuestUpdate();
}

// With cleanup false the item object survives and the block merely lets go of it, leaving it to
// the caller.
void GameBoardBlock::RemoveItem(bool cleanup) {
    if (GameBlockItem* it = _item.Get(); cleanup && it) engine::Destroy(it->gameObject());
    _item.Reset();
    SetQuestMark(false);
    QuestUpdate();
}

void GameBoardBlock::Selected() {
    if (!IsEmpty())
        if (GameBlockItem* it = _item.Get()) it->Selected();
    if (auto* bar = Global::Context::Of<GameItemStatusBar>().Get()) bar->UpdateUI(this);
    if (auto* audio = Global::AudioManager::Instance()) audio->PlayUISound(audio->itemClick);
}

// The mark is hidden for the length of the drag; DragEnd works it out afresh.
void GameBoardBlock::Drag() {
    SetQuestMark(false);
}

void GameBoardBlock::DragEnd() {
    CheckItemInQuestStatus();
}

void GameBoardBlock::CheckItemStatus() {
    GameBlockItem* it = _item.Get();
    if (IsLock()) {
        engine::Ref<GameBoardBlock> self(this);
        // White returns only when the fog reports its opening finished and the block is really
        // clear; a step from full to half fog leaves the item grey.
        _fogItem->onUnlockCompleted = [self] {
            GameBoardBlock* b = self.Get();
            if (b && !b->IsLock() && !b->IsEmpty())
                if (GameBlockItem* i = b->_item.Get()) i->ChangeColor(engine::Color::White());
        };
        if (it) {
            it->UpdateStatus(true);
            it->ChangeColor(Grey);
            it->gameObject().SetActive(!IsFullLock());
        }
    } else if (it) {
        it->UpdateStatus(false);
        it->gameObject().SetActive(true);
    }
}

bool GameBoardBlock::CheckItemInQuestStatus() {
    if (IsEmpty() || IsLock()) {
        SetQuestMark(false);
        return false;
    }
    bool shown = _item && _item->CheckInQuest();
    SetQuestMark(shown);
    // An item that has just landed was added as the last child, so the mark is raised above it
    // again.
    if (shown && _itemInQuestStatus) _itemInQuestStatus->SetAsLastSibling();
    return shown;
}

void GameBoardBlock::SetQuestMark(bool shown) {
    if (auto* mark = _itemInQuestStatus.Get()) mark->SetActive(shown);
}

bool GameBoardBlock::UpgradeItem() {
    auto* it = leveledItem();
    if (!it || !it->CanUpgradeable()) return false;
    const GameUpgradeableConfig* chain = it->Config();
    if (auto* audio = Global::AudioManager::Instance(); audio && chain)
        audio->PlayMergeSound(chain->id);
    Unlock();
    CheckItemStatus();
    // Worked out before Upgrade changes the item it is based on.
    const Model::MergeResult merged =
        Model::MergeOf(it->ModelItem(), chain && chain->convertItem != nullptr);
    it->Upgrade();
    // Read now because a conversion destroys this item; the discovery below is recorded under the
    // original chain with this level.
    int level = it->Level();
    if (merged.converted) {
        engine::Destroy(it->gameObject());
        GameBlockItem& converted = ItemFactory::Clone(*chain->convertItem, gameObject());
        _item = &converted;
    }
    CheckItemInQuestStatus();
    QuestUpdate();
    if (chain) BoardGuide::RecordDiscovered(chain->id, level);
    return true;
}

// Opens one step of fog. Without fog, only a temporary item is affected, and no event is sent.
void GameBoardBlock::Unlock() {
    if (!IsLock()) {
        if (GameBlockItem* it = _item.Get(); it && it->IsTemp()) UnlockTemp();
        return;
    }
    GameFog* fog = _fogItem.Get();
    fog->Unlock();
    // Dropped before the status check and the event, so both see the block as unlocked.
    if (fog->IsClear()) _fogItem.Reset();
    if (GameBlockItem* it = _item.Get()) it->gameObject().SetActive(true);
    CheckItemStatus();
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayUnlockSomeOne, this);
    QuestUpdate();
}

GameBlockDbo GameBoardBlock::BuildDbo() const {
    GameBlockDbo d;
    BuildDbo(d);
    return d;
}

// Refills the given record, reusing its item and fog parts when present. An item that is not
// leveled is saved as no item, and clear fog as no fog.
void GameBoardBlock::BuildDbo(GameBlockDbo& d) const {
    d.index = Index;
    if (auto* it = leveledItem()) {
        if (!d.itemDbo) d.itemDbo.emplace();
        it->BuildDbo(*d.itemDbo);
    } else {
        d.itemDbo.reset();
    }
    if (const GameFog* fog = _fogItem.Get(); fog && !fog->IsClear()) {
        if (!d.fogItemDbo) d.fogItemDbo.emplace();
        fog->BuildDbo(*d.fogItemDbo);
    } else {
        d.fogItemDbo.reset();
    }
}

// Replaces whatever the block held. An id with no template, or a missing general config, leaves
// that part empty.
void GameBoardBlock::FromDbo(const GameBlockDbo& dbo) {
    if (GameFog* fog = _fogItem.Get()) engine::Destroy(fog->gameObject());
    _fogItem.Reset();
    if (GameBlockItem* it = _item.Get()) engine::Destroy(it->gameObject());
    _item.Reset();
    const GameGeneralConfig* general = GameContext::Instance()->generalConfig;
    if (dbo.itemDbo && general)
        if (const ItemTemplate* tmpl = general->GetItemPrefabById(dbo.itemDbo->typeOrId)) {
            auto& item = ItemFactory::CloneItem(*tmpl, gameObject());
            if (item.CanUpgradeable()) item.FromDbo(*dbo.itemDbo);
            _item = static_cast<GameBlockItem*>(&item);
        }
    if (dbo.fogItemDbo && general)
        if (const ItemTemplate* tmpl = general->GetItemPrefab(dbo.fogItemDbo->typeOrId)) {
            // The template lookup only confirms that the id is known; the fog itself is built by
            // CloneFog and then takes its state from the record.
            GameFog& fog = ItemFactory::CloneFog(gameObject());
            (void)tmpl;
            fog.FromDbo(*dbo.fogItemDbo);
            if (!fog.IsClear()) _fogItem = &fog;
        }
    // Must follow both parts, since the fog decides whether the loaded item is hidden, grey or
    // normal.
    CheckItemStatus();
    CheckItemInQuestStatus();
}

}  // namespace Game::Logics::Gameplay
