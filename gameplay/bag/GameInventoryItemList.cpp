/*
 * Keeps the row of stored items under the board in step with the bag record, and moves items
 * between the two by tap or drag. The record is the source: InitItems rebuilds the row from it,
 * and Add writes the record before it builds the cell. `_cells` and `_items` run in parallel, so
 * they grow and shrink together at the same index. A press goes through BeginDrag, DragTo and
 * EndDrag, which share `_dragItem`, its cell and the start point. Removing a record and removing
 * its cell are separate steps, and the code that hands an item to the board does both.
 */
#include "gameplay/bag/GameInventoryItemList.h"

#include <algorithm>
#include <string>

#include "database/DB.h"
#include "database/SaveScope.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/StateReport.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/BagReport.h"
#include "gameplay/bag/BagSlotPurchase.h"
#include "gameplay/bag/GameItemQueueCell.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"

namespace Game::Logics::Gameplay {
namespace {

using Database::DB;

engine::UiSystem& Ui() {
    return engine::Engine::Current().Service<engine::UiSystem>();
}

// Compares the config by pointer, so both items must share one config object; an item without a
// config matches nothing, not even another such item.
bool SameKind(const GameBlockItem& a, const GameBlockItem& b) {
    return a.Config() && a.Config() == b.Config() && a.Level() == b.Level();
}

}  // namespace

void GameInventoryItemList::Awake() {
    // The report callback captures `this`, which is why OnDestroy has to take it out again through
    // `_reportId`.
    _reportId = engine::Engine::Current().Service<engine::StateReport>().Add(
        "bag", [this] { return BagReport(*this); });
    ListenEvent(ZRKit::GameEvent::GameplayInventoryRefresh, [this](const std::any& param) {
        // The popup took this item out of the bag: its strip copy goes too.
        const auto* left = std::any_cast<GameBlockItem*>(&param);
        if (!left || !*left) {
            UpdateEmpty();  // a slot bought in the popup: the "+" may go
            return;
        }
        // The popup flies its own clone, so the strip's copy is found by kind and level, not by
        // address. One record left the bag, so one cell goes; the break also matters because
        // RemoveCell shifts the indices the loop runs on.
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (GameBlockUpgradeableItem* shown = _items[i].Get();
                shown && SameKind(*shown, **left)) {
                RemoveCell(i);
                break;
            }
        UpdateEmpty();
    });
}

void GameInventoryItemList::Start() {
    InitItems();
    // The marks follow the quests: after the map has opened a quest or taken a hand-in (so a
    // handed-in quest no longer marks its items) and when a level lock passes.
    auto refreshMarks = [this](const std::any&) {
        for (auto& ref : _cells)
            if (GameItemQueueCell* cell = ref.Get()) cell->ShowQuestMark();
    };
    ListenEvent(ZRKit::GameEvent::GameplayQuestOpen, refreshMarks, 1);
    ListenEvent(ZRKit::GameEvent::GameplayQuestCompleted, refreshMarks, 1);
    ListenEvent(ZRKit::GameEvent::HallLevelChanged, refreshMarks, 1);
}

void GameInventoryItemList::OnDestroy() {
    if (auto* report = engine::Engine::Current().FindService<engine::StateReport>())
        report->Remove(_reportId);
    ZRBehavior::OnDestroy();
}

// An inactive strip contains no point, so nothing can be dropped on it while it is hidden.
bool GameInventoryItemList::InBox(engine::Vec2 canvasPoint) {
    return gameObject().activeInHierarchy() &&
           Ui().CanvasRectOf(gameObject()).Contains(canvasPoint);
}

void GameInventoryItemList::Add(const GameBlockItem& item) {
    // An item of another kind has no record to build and is passed over silently.
    if (const auto* leveled = dynamic_cast<const GameBlockUpgradeableItem*>(&item))
        Add(leveled->BuildDbo());
}

void GameInventoryItemList::Add(GameUpgradeableItemDbo dbo) {
    DB::inventoryDbo().Add(std::move(dbo));
    DB::inventoryDbo().Save();
    // `dbo` has been moved from by now, so the cell is built from the record at the end of the
    // list.
    AddItem(DB::inventoryDbo().itemConfigs.back());
}

void GameInventoryItemList::Add(const GameUpgradeableConfig& conf, int level) {
    GameUpgradeableItemDbo dbo;
    dbo.typeOrId = conf.id;
    dbo.level = level;
    Add(std::move(dbo));
}

void GameInventoryItemList::Remove(const std::string& id, int level) {
    GameUpgradeableItemDbo wanted;
    wanted.typeOrId = id;
    wanted.level = level;
    // Only the record goes here. The strip cell stays until RemoveCell is called, as PutItem and
    // EndDrag do afterwards.
    DB::inventoryDbo().Remove(wanted);
    DB::inventoryDbo().Save();
    UpdateEmpty();
}

void GameInventoryItemList::Remove(const GameBlockItem& item) {
    if (item.Config()) Remove(item.Config()->id, item.Level());
}

void GameInventoryItemList::RemoveRecordOf(std::size_t i) {
    GameItemQueueCell* cell = i < _cells.size() ? _cells[i].Get() : nullptr;
    if (!cell) return;
    // The record is found through the cell, not by `i`, since a record whose cell failed to build
    // has no place in `_cells`. With records A, B, C and no cell for B, the cell of C is at 1
    // while its record is at 2.
    DB::inventoryDbo().RemoveStored(cell->stored);
    DB::inventoryDbo().Save();
    UpdateEmpty();
}

void GameInventoryItemList::InitItems() {
    for (auto& cell : _cells)
        if (GameItemQueueCell* c = cell.Get()) engine::Destroy(c->gameObject());
    _cells.clear();
    _items.clear();
    // The cells are being destroyed, so a drag in progress is dropped too; DragTo and EndDrag
    // return at once when these are unset.
    _dragItem.Reset();
    _dragItemOldParent.Reset();
    for (const auto& dbo : DB::inventoryDbo().itemConfigs)
        AddItem(dbo);
    UpdateEmpty();
}

void GameInventoryItemList::AddItem(const GameUpgradeableItemDbo& dbo) {
    engine::GameObject* list = _itemList.Get();
    if (!list) return;
    GameItemQueueCell& cell = BuildCell(*list, *this);
    // A cell that cannot show its record is thrown away before it enters either list. The record
    // itself stays in the bag.
    if (!cell.Init(dbo)) {
        engine::Destroy(cell.gameObject());
        return;
    }
    _cells.emplace_back(&cell);
    _items.emplace_back(cell._item);
    Arrange();
    UpdateEmpty();
}

void GameInventoryItemList::RemoveCell(std::size_t i) {
    if (i >= _cells.size()) return;
    if (GameItemQueueCell* c = _cells[i].Get()) engine::Destroy(c->gameObject());
    // Both lists lose the same index, otherwise later lookups would pair an item with its
    // neighbour's cell.
    _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(i));
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
    Arrange();
    UpdateEmpty();
}

GameItemQueueCell* GameInventoryItemList::Cell(std::size_t i) const {
    return i < _cells.size() ? _cells[i].Get() : nullptr;
}

void GameInventoryItemList::UpdateEmpty() {
    if (engine::GameObject* empty = _imgEmpty.Get())
        empty->SetActive(DB::inventoryDbo().itemConfigs.empty());
    engine::GameObject* buy = _buySlot.Get();
    if (!buy) return;
    // The "+" needs both a full bag and a further slot for sale; with a free slot left it stays
    // hidden.
    const bool offered = DB::inventoryDbo().IsFull() && BagSlotPurchase::CanBuy();
    if (engine::Text* cost = _buyCost.Get(); cost && offered)
        cost->text = std::to_string(BagSlotPurchase::NextCost());
    // Arrange reads the active state of the "+", so the switch comes first. It runs only on a
    // change, as the cells do not move otherwise.
    if (buy->activeSelf() != offered) {
        buy->SetActive(offered);
        Arrange();
    }
}

void GameInventoryItemList::OnBuySlot() {
    // A refused purchase changes nothing here; after a successful one the "+" may hide or show its
    // next price.
    if (BagSlotPurchase::BuyNext()) UpdateEmpty();
}

void GameInventoryItemList::Arrange() {
    engine::GameObject* list = _itemList.Get();
    if (!list) return;
    // Closer together when more cells are stored than the strip holds at full pitch.
    // The "+" takes the place after the last cell.
    engine::GameObject* buy = _buySlot.Get();
    const bool buyShown = buy && buy->activeSelf();
    const std::size_t places = _cells.size() + (buyShown ? 1 : 0);
    const float width = list->rect.size.x;
    // The pitch shrinks only when the places would overrun the width, and zero places skip the
    // division. If the width were 600 and StripPitch 100, 8 places would get a pitch of 75, with
    // centres from -262.5 to 262.5; 3 places would keep 100 and start at -250, so a short row sits
    // at the left.
    const float pitch = places == 0
                            ? BagLook::StripPitch
                            : std::min(BagLook::StripPitch, width / static_cast<float>(places));
    const float left = -width * 0.5f + pitch * 0.5f;
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (GameItemQueueCell* c = _cells[i].Get()) {
            c->gameObject().name = "Cell" + std::to_string(i);
            c->gameObject().transform.localPosition = {left + pitch * static_cast<float>(i), 0, 0};
        }
    if (buyShown) {
        buy->transform.localPosition = {left + pitch * static_cast<float>(_cells.size()), 0, 0};
        buy->SetAsLastSibling();
    }
}

bool GameInventoryItemList::PutItem(GameBlockUpgradeableItem& item) {
    GameBoard* board = _board.Get();
    GameBoardBlock* empty = board ? board->FindEmptyBlock() : nullptr;
    if (!empty) return false;
    // Looked up by address, so that of two equal items the one handed in is taken. `at` stays
    // valid through RemoveRecordOf, which changes the record but not `_items`.
    auto at = std::find_if(_items.begin(), _items.end(), [&](auto& r) { return r.Get() == &item; });
    Database::SaveScope together;  // out of the bag and onto the board in one write
    if (at != _items.end())
        RemoveRecordOf(static_cast<std::size_t>(at - _items.begin()));
    else
        Remove(item);
    item.IsCheckTapTip = true;
    empty->PutItem(item, false);
    item.CheckTapHint();
    // Last, because RemoveCell destroys the cell object: the item must have been handed to its
    // board cell before that.
    if (at != _items.end()) RemoveCell(static_cast<std::size_t>(at - _items.begin()));
    board->RequestSave();
    return true;
}

void GameInventoryItemList::BeginDrag(GameItemQueueCell& cell, engine::Vec2 canvasPoint) {
    // One drag at a time. A cell whose item is still flying back has CanDrag off and is refused as
    // well.
    if (_dragItem || !cell.CanDrag || !cell._item) return;
    _dragItem = cell._item;
    _dragItemOldParent = &cell;
    _dragStartPos = canvasPoint;
}

void GameInventoryItemList::DragTo(engine::Vec2 canvasPoint) {
    GameBlockUpgradeableItem* item = _dragItem.Get();
    GameBoard* board = _board.Get();
    GameItemQueueCell* cell = _dragItemOldParent.Get();
    if (!item || !board || !cell) return;
    engine::GameObject& o = item->gameObject();
    engine::GameObject& boardObject = board->gameObject();
    // Only the upward part counts (canvas y grows downward): sideways never lifts.
    float up = _dragStartPos.y - canvasPoint.y;
    // A press at y 900 moved to y 860 gives 40; moved sideways at y 900 it gives 0. The parent
    // check makes the lift happen once, and from then on the item follows the finger even if it
    // comes back down.
    if (up > GameBoard::DragThreshold && o.parent() != &boardObject) {
        engine::Vec3 world = o.WorldPosition();
        o.SetParent(&boardObject);
        o.SetWorldPosition(world);
        o.SetAsLastSibling();
        float s = BoardLook::ItemScale * GameBoard::LiftScale;
        engine::tween::Scale(o, s, 0.1f);
        cell->Drag();
    }
    if (o.parent() == &boardObject) {
        engine::Vec2 w = Ui().CanvasToWorld(boardObject, canvasPoint);
        o.SetWorldPosition({w.x, w.y, 0});
    }
}

void GameInventoryItemList::EndDrag(engine::Vec2 canvasPoint) {
    GameBlockUpgradeableItem* item = _dragItem.Get();
    GameItemQueueCell* cell = _dragItemOldParent.Get();
    GameBoard* board = _board.Get();
    // Cleared before any return, so every release ends the drag, whatever happens to the item.
    _dragItem.Reset();
    _dragItemOldParent.Reset();
    if (!item || !cell || !board) return;
    // A tap may wander by one canvas unit: from (100, 900) to (100, 901) the length is 1 and
    // counts, to (101, 901) it is about 1.41 and does not. A tap takes the first empty board cell,
    // a drag only the one under the finger.
    bool tap = (canvasPoint - _dragStartPos).Length() <= 1;
    GameBoardBlock* to = tap ? board->FindEmptyBlock() : board->FindEmptyBlock(canvasPoint);
    if (to) {
        auto at =
            std::find_if(_items.begin(), _items.end(), [&](auto& r) { return r.Get() == item; });
        Database::SaveScope together;  // out of the bag and onto the board in one write
        if (at != _items.end())
            RemoveRecordOf(static_cast<std::size_t>(at - _items.begin()));
        else
            Remove(*item);
        item->IsCheckTapTip = true;
        // Released over the board: the quick drop; over the strip (a tap): the jump flight.
        to->PutItem(*item, !InBox(canvasPoint));
        item->CheckTapHint();
        if (at != _items.end()) RemoveCell(static_cast<std::size_t>(at - _items.begin()));
        board->RequestSave();
        return;
    }
    // Only a tap explains itself with a tip; a drag released elsewhere just goes back.
    if (tap)
        if (Global::CommonTip* tip = Global::Context::tip().Get())
            tip->Show(engine::Localization::Get().Text(NoEmptyCellTip));
    ReturnToCell(*item, *cell);
}

void GameInventoryItemList::ReturnToCell(GameBlockUpgradeableItem& item, GameItemQueueCell& cell) {
    // Blocks BeginDrag on this cell while the item is on its way home.
    cell.CanDrag = false;
    engine::GameObject* place = cell._place.Get();
    engine::GameObject& home = place ? *place : cell.gameObject();
    engine::Ref<GameBlockUpgradeableItem> flying(&item);
    engine::Ref<GameItemQueueCell> back(&cell);
    engine::tween::Scale(item.gameObject(), BagLook::StripItemScale, ReturnSeconds);
    engine::tween::Move(item.gameObject(), home.WorldPosition(), ReturnSeconds)
        .Ease(engine::tween::Ease::Linear)
        .OnComplete([flying, back] {
            GameItemQueueCell* c = back.Get();
            GameBlockUpgradeableItem* it = flying.Get();
            // The strip may have been rebuilt during the flight; with the cell or the item gone
            // there is nothing to put back.
            if (!c || !it) return;
            engine::GameObject* at = c->_place.Get();
            it->gameObject().SetParent(at ? at : &c->gameObject());
            // Set after the parent, since the zero is relative to it: the item ends exactly on its
            // place even if the row was rearranged meanwhile.
            it->gameObject().transform.localPosition = {};
            c->PutBack();
        });
}

}  // namespace Game::Logics::Gameplay
