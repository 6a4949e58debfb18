#include "gameplay/board/GameBoard.h"

#include <string_view>
#include <utility>

#include "database/DB.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/board/GameItemUnlockDbo.h"
#include "engine/Engine.h"
#include "engine/StateReport.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/board/BoardGuide.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameContext.h"
#include "global/CommonTip.h"
#include "global/Context.h"
#include "kit/Log.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/util/Utils.h"

namespace Game::Logics::Gameplay {

void GameBoard::Awake() {
    // A record held from an earlier board (an earlier run in the same process) is not ours.
    GameBoardDbo::current().reset();
    std::vector<GameBoardBlock*> found;
    gameObject().GetComponentsInChildren<GameBoardBlock>(found, true);
    _blocks.clear();
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i]->Init();
        Model::Place start = Model::StartPlace(i);
        found[i]->Index = {static_cast<float>(start.col), static_cast<float>(start.row)};
        _blocks.emplace_back(found[i]);
    }
    _tipAll.reserve(_blocks.size());
    _tipClear.reserve(_blocks.size());
    StartRoutine(Load());
    AddInterval(SaveInterval, [this] { RequestSave(); });
    AddInterval(0, [this] { CountDown(); });  // fires every frame
    AddInterval(MergeTipInterval, [this] { CheckMatchTip(); });
    for (auto& ref : _blocks)
        if (GameBoardBlock* b = ref.Get(); b && !b->IsLock() && !b->IsEmpty())
            if (auto* c = b->item()->Config())
                BoardGuide::RecordDiscovered(c->id, b->item()->Level());

    ListenEvent(ZRKit::GameEvent::GameplaySaleItem, [this](const std::any&) {
        RequestSave();
        SetIndicatorShown(false);
    });
    ListenEvent(ZRKit::GameEvent::GameplayMarkBoardSaveData,
                [this](const std::any&) { RequestSave(); });
    auto refreshQuestMarks = [this](const std::any&) {
        for (auto& ref : _blocks)
            if (GameBoardBlock* b = ref.Get(); b && !b->IsLock()) b->CheckItemInQuestStatus();
    };
    ListenEvent(ZRKit::GameEvent::GameplayQuestOpen, refreshQuestMarks, 1);
    // A quest handed in no longer wants its items.
    ListenEvent(ZRKit::GameEvent::GameplayQuestCompleted, refreshQuestMarks, 1);
    _reportId = engine::Engine::Current().Service<engine::StateReport>().Add(
        "board", [this] { return Report(); });
    // Whatever writes the file (a hand-in's quest record, the bag's record at the next tick)
    // carries the board as it stands, so records that moved an item together stay together.
    _pendingWriterId = Database::DB::AddPendingWriter([this] {
        if (_savePending && _loaded) SaveData();
    });
}

void GameBoard::OnDestroy() {
    Database::DB::RemovePendingWriter(_pendingWriterId);
    if (auto* report = engine::Engine::Current().FindService<engine::StateReport>())
        report->Remove(_reportId);
    ZRBehavior::OnDestroy();
}

void GameBoard::Show() {
    ZRKit::EventManager::Notify(ZRKit::GameEvent::GameplayItemQueueRefresh);
}

void GameBoard::Update() {
    // A steady stream of changes keeps putting the delayed save off; the oldest change still
    // gets its record in time.
    if (_savePending && _loaded && GameBoardDbo::current() &&
        engine::Time::time() - _firstPendingTime >= MaxSaveWait) {
        _isSaveData = false;
        SaveData();
        return;
    }
    if (_isSaveData && _loaded && GameBoardDbo::current()) {
        _saveArmed = true;
        _saveCountdown = SaveDelay;
        _isSaveData = false;
    }
}

void GameBoard::CountDown() {
    const float dt = engine::Time::deltaTime();
    if (_tipCountdown > 0 && (_tipCountdown -= dt) <= 0)
        for (auto& ref : _tipItems)
            if (GameBlockUpgradeableItem* item = ref.Get()) item->StopMergeTip();
    if (!_saveArmed) return;
    _saveCountdown -= dt;
    if (_saveCountdown <= 0) SaveData();
}

void GameBoard::RequestSave() {
    if (!_savePending) _firstPendingTime = engine::Time::time();
    _isSaveData = true;
    _savePending = true;
    _saveArmed = false;
}

void GameBoard::OnApplicationQuit() {
    // A change still waiting for its delayed save is written now, so closing the game right
    // after a merge keeps it.
    if (_savePending && _loaded) SaveData();
    // Currency items still on their way pay now rather than vanish with the closing game.
    while (!_payouts.empty())
        PayOnArrival(_payouts.front().item.Get());
}

void GameBoard::SaveData() {
    if (!GameBoardDbo::current()) return;
    _savePending = false;
    _saveArmed = false;
    _isSaveData = false;
    // The record is filled in place, cell by cell, so a steady board's save reuses its strings
    // and lists and allocates nothing.
    auto& record = *GameBoardDbo::current();
    std::size_t count = 0;
    for (auto& ref : _blocks)
        if (const GameBoardBlock* b = ref.Get()) {
            if (count == record.blocks.size()) record.blocks.emplace_back();
            b->BuildDbo(record.blocks[count++]);
        }
    record.blocks.resize(count);
    record.Save();
}

void GameBoard::SaveNow() {
    RequestSave();
    Database::DB::ForceSave();  // the pending writer above writes the record
}

void GameBoard::CheckStoredRecord(const engine::JsonIn& document) {
    // A saved game always holds its board; one without it, or without cells, lost it (cells
    // that cannot be placed are set aside one by one when the board loads).
    auto stored = document.Optional(GameBoardDbo::Key);
    if (!stored)
        throw engine::ContentError(document.file() + ": /" + GameBoardDbo::Key +
                                   ": missing; every saved game holds the board");
    auto blocks = stored->Optional("blocks");
    if (!blocks || !blocks->IsArray() || blocks->Size() == 0)
        (blocks ? *blocks : *stored).Fail("the board's cells");
    // The board records its items as discovered when it is first laid out, before the first
    // write: a saved game without that record lost it.
    if (!document.Has(GameItemUnlockDbo::Key))
        throw engine::ContentError(document.file() + ": /" + GameItemUnlockDbo::Key +
                                   ": missing; every saved game holds the discovered items");
}

const Model::Board& GameBoard::model() const {
    auto& cells = _model.cells();
    cells.resize(_blocks.size());
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        if (const GameBoardBlock* b = _blocks[i].Get()) {
            b->FillModelCell(cells[i]);
        } else {
            cells[i] = Model::Cell{};
            cells[i].present = false;
        }
    }
    return _model;
}

std::optional<std::size_t> GameBoard::IndexOf(const GameBoardBlock* block) const {
    if (!block) return std::nullopt;
    for (std::size_t i = 0; i < _blocks.size(); ++i)
        if (_blocks[i].Get() == block) return i;
    return std::nullopt;
}

GameBoardBlock* GameBoard::BlockOf(std::optional<std::size_t> index) const {
    return index && *index < _blocks.size() ? _blocks[*index].Get() : nullptr;
}

GameBoardBlock* GameBoard::FindEmptyBlock() const {
    return BlockOf(model().FirstEmpty());
}

GameBoardBlock* GameBoard::FindEmptyBlock(engine::Vec2 canvasPoint) {
    for (auto& ref : _blocks)
        if (GameBoardBlock* b = ref.Get(); b && b->IsEmpty() && Contains(*b, canvasPoint)) return b;
    return nullptr;
}

GameBoardBlock* GameBoard::BlockAt(int col, int row) const {
    return BlockOf(model().IndexAt({col, row}));
}

bool GameBoard::InventoryToBoard(GameBlockItem* item) {
    if (!item) return false;
    GameBoardBlock* empty = FindEmptyBlock();
    if (!empty) return false;
    empty->PutItem(*item, false);
    RequestSave();
    return true;
}

int GameBoard::GetItemCount(const GameBlockItem* item, int level) const {
    return item ? GetItemCount(item->Config(), level) : 0;
}

int GameBoard::GetItemCount(const GameUpgradeableConfig* chain, int level) const {
    if (!chain) return 0;
    int count = 0;
    for (auto& ref : _blocks)
        if (GameBoardBlock* b = ref.Get(); b && Counts(*b, chain, level)) ++count;
    return count + Database::DB::inventoryDbo().Count(chain->id, level);
}

bool GameBoard::Counts(const GameBoardBlock& b, const GameUpgradeableConfig* chain, int level) {
    const GameBlockItem* item = b.item();
    return !b.IsEmpty() && !b.IsLock() && item && !item->IsTemp() && item->Config() == chain &&
           item->Level() == level;
}

int GameBoard::GetItemCount(const GameBlockItem* item) const {
    return item ? GetItemCount(item, item->Level()) : 0;
}

void GameBoard::RemoveItem(const GameBlockItem* item, int count) {
    // Read the chain and level first: `item` may be one of those removed.
    if (item) RemoveItem(item->Config(), item->Level(), count);
}

void GameBoard::RemoveItem(const GameUpgradeableConfig* chain, int level, int count) {
    // Only what GetItemCount counts is taken: a temporary duplicate in its bubble is not the
    // player's to hand over.
    for (auto& ref : _blocks) {
        if (count <= 0) break;
        GameBoardBlock* b = ref.Get();
        if (!b || !Counts(*b, chain, level)) continue;
        b->RemoveItem(true);
        --count;
    }
    if (count <= 0 || !chain) return;
    GameUpgradeableItemDbo wanted;
    wanted.typeOrId = chain->id;
    wanted.level = level;
    bool taken = false;
    for (; count > 0 && Database::DB::inventoryDbo().Remove(wanted); --count)
        taken = true;
    if (!taken) return;
    Database::DB::inventoryDbo().Save();
    if (InventoryStrip* strip = Global::Context::Of<InventoryStrip>().Get()) strip->InitItems();
}

bool GameBoard::HasOpeningItem() const {
    for (auto& ref : _blocks)
        if (GameBoardBlock* b = ref.Get(); b && !b->IsEmpty() && !b->IsLock() && b->item() &&
                                           !b->item()->IsTemp() && b->item()->IsOpen() &&
                                           !b->item()->IsReady())
            return true;
    return false;
}

engine::Vec2 GameBoard::CellCanvasPoint(int col, int row) {
    auto k = static_cast<std::size_t>(row * MaxCol + col);
    if (k >= _cells.size() || !_cells[k]) return {};
    return engine::Engine::Current().Service<engine::UiSystem>().CanvasRectOf(*_cells[k]).center();
}

engine::Json GameBoard::Report() const {
    engine::Json cells = engine::Json::array();
    const Model::Board& board = model();
    for (int row = 0; row < MaxRow; ++row)
        for (int col = 0; col < MaxCol; ++col) {
            engine::Json cell{{"col", col}, {"row", row}};
            GameBoardBlock* b = BlockOf(board.IndexAt({col, row}));
            GameBlockItem* item = b ? b->item() : nullptr;
            if (item && item->Config()) {
                cell["item"] = item->Config()->id;
                if (auto* leveled = b->leveledItem(); leveled && leveled->_template)
                    cell["name"] = leveled->_template->name;
                cell["level"] = item->Level();
            } else {
                cell["item"] = nullptr;
            }
            if (b && b->IsLock())
                cell["fog"] = b->IsFullLock() ? "full" : "half";
            else
                cell["fog"] = nullptr;
            cells.push_back(std::move(cell));
        }
    return engine::Json{{"cells", std::move(cells)}, {"loaded", _loaded}};
}

}  // namespace Game::Logics::Gameplay
