// The bot on the board: the item queue, merges, chests, spawners, currency items, room for new
// items, and the waits for energy, cooldowns and openings.
#include <algorithm>
#include <limits>

#include "config/GameGeneralConfig.h"
#include "config/GameUpgradeableData.h"
#include "config/quest/GameQuestConfig.h"
#include "database/DB.h"
#include "database/PlayerDbo.h"
#include "database/bag/GameInventoryDbo.h"
#include "database/bag/GameItemQueueDbo.h"
#include "engine/GameObject.h"
#include "gameplay/bag/GameItemQueue.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/board/GameItemStatusBar.h"
#include "gameplay/board/GameSpawnCdFx.h"
#include "global/Context.h"
#include "tools/balance/Bot.h"

namespace balance {
namespace {

using namespace Game::Logics;
using Database::DB;
using Gameplay::GameBoard;
using Gameplay::GameBoardBlock;
using Gameplay::SpawnType;
using Item = Gameplay::GameBlockUpgradeableItem;

// The key is the cell, not the item on it: "merge 3 4 3 5" or "sell 3 4" stays refused for
// whatever stands there until the refusals are dropped.
std::string Place(const GameBoardBlock& b) {
    return std::to_string(static_cast<int>(b.Index.x)) + " " +
           std::to_string(static_cast<int>(b.Index.y));
}
int Col(const GameBoardBlock& b) {
    return static_cast<int>(b.Index.x);
}
int Row(const GameBoardBlock& b) {
    return static_cast<int>(b.Index.y);
}

// The block's item when the finger can take it: a clear cell, nothing moving it, no duplicate.
Item* Usable(const GameBoardBlock& b) {
    Item* item = b.leveledItem();
    if (!item || b.IsLock() || !b.CanDrag || item->IsTemp()) return nullptr;
    return item;
}

const Gameplay::GameUpgradeableData* Data(const Item& item) {
    return item.GetCurrentData();
}

// A spawner or chest that makes an item when tapped now.
bool CanProduce(const Item& item) {
    const auto* d = Data(item);
    return d && d->spawnType == SpawnType::Item && item.IsOpen() && item.IsReady() &&
           !item.IsCd() && item.SpawnCountLeft() > 0;
}

bool IsCurrency(SpawnType t) {
    return t == SpawnType::Gold || t == SpawnType::Energy || t == SpawnType::Diamond ||
           t == SpawnType::Exp;
}

// Seconds left on the block's cooldown ring, 0 when it has none. Callers that sleep on this value
// raise it to at least one second, so a missing ring cannot give a zero wait.
float RingLeft(const Item& item) {
    const Gameplay::GameSpawnCdFx* ring = item._spawnCdFx.Get();
    return ring ? ring->remaining() : 0;
}

// TapProducer compares this count before and after a tap to see whether an item landed on the
// board.
int EmptyCells(const GameBoard& board) {
    int n = 0;
    for (const auto& ref : board.blocks())
        if (const GameBoardBlock* b = ref.Get(); b && b->IsEmpty()) ++n;
    return n;
}

}  // namespace

// Tries the moves in a fixed order and stops at the first that returns true, so one call makes one
// move. Merging comes early because it frees a cell and gives nothing up; selling and parking come
// last, reached with a full board because TapProducer declines there. Waiting is left for when no
// move applies, and its result tells whether the run can go on.
bool Bot::OnBoard() {
    if (ReadyQuest() || CanLevelUp() || NewDay()) return ToHall();
    if (TakeFromQueue() || Merge() || OpenChest() || TapProducer(true) || Collect() ||
        TapProducer(false) || MakeRoom())
        return true;
    return WaitForSomething();
}

// Adds up the spawn entries whose item an open quest wants. With weights 60 and 40 and only the
// second wanted, the result is 40. The weights are not divided by their total, so the value ranks
// spawners and is not a chance.
double Bot::Usefulness(const Item& spawner) const {
    const auto* d = Data(spawner);
    if (!d || d->spawnType != SpawnType::Item) return 0;
    double sum = 0;
    for (const auto& e : d->spawnData) {
        Chain chain = e.spawnItem ? e.spawnItem->Config : nullptr;
        if (!chain || !_needs.Wanted(chain, e.level)) continue;
        sum += d->spawnMode == Gameplay::SpawnMode::Fixed ? e.fixedAmount : e.weight;
    }
    return sum;
}

// The selection is read before the first tap. A block that is already selected gets one tap and
// another gets two, the first to select and the second to use; each tap is counted.
void Bot::Use(Block& block) {
    GameBoard& board = *_game.board();
    auto* marker = board._indicator.Get();
    const bool selected = marker && marker->gameObject().activeSelf() &&
                          marker->selectedObj.Get() == &block.gameObject();
    const int col = Col(block), row = Row(block);
    if (!selected) {
        _game.TapCell(col, row);
        ++_current.taps;
    }
    _game.TapCell(col, row);
    ++_current.taps;
}

// The status bar's buttons act on the selected block, so the block is selected first. When the
// marker is already on it that tap is left out, because a tap on a selected block would use it
// instead. A null button returns false before anything is tapped.
bool Bot::TapStatusButton(Block& block, engine::GameObject* button) {
    if (!button) return false;
    GameBoard& board = *_game.board();
    auto* marker = board._indicator.Get();
    if (!marker || !marker->gameObject().activeSelf() ||
        marker->selectedObj.Get() != &block.gameObject()) {
        _game.TapCell(Col(block), Row(block));
        ++_current.taps;
        _game.Wait(0.1);
    }
    return Act(button->Path());
}

// Takes one item from the queue, and needs a free cell for it. Success is judged by the stored
// queue getting shorter, not by the tap itself. A tap that changed nothing still returns true,
// since a move was spent, but the refusal keeps it from being repeated at once.
bool Bot::TakeFromQueue() {
    auto* queue = engine::FindObjectOfType<Gameplay::GameItemQueue>();
    GameBoard* board = _game.board();
    if (!queue || !board || !queue->_item || !queue->gameObject().activeInHierarchy() ||
        board->IsFull() || Refused("queue"))
        return false;
    const Snapshot before = Take();
    const std::size_t waiting = DB::itemQueueDbo().itemConfigs.size();
    if (!Act(queue->gameObject().Path())) {
        Refuse("queue");
        return false;
    }
    _game.Settle();
    Charge(before, false);
    if (DB::itemQueueDbo().itemConfigs.size() < waiting)
        ++_current.fromQueue;
    else
        Refuse("queue");
    return true;
}

// Looks at each ordered pair of matching items, drags the best one and returns after that single
// merge. The dragged item must pass Usable; the target has looser rules, so the direction of a
// pair matters.
bool Bot::Merge() {
    GameBoard& board = *_game.board();
    const auto& blocks = board.blocks();
    GameBoardBlock *bestFrom = nullptr, *bestTo = nullptr;
    int bestScore = 0;
    for (const auto& ra : blocks) {
        GameBoardBlock* a = ra.Get();
        Item* held = a ? Usable(*a) : nullptr;
        if (!held || !held->Config()) continue;
        const int level = held->Level();
        const int want = _needs.Want(held->Config(), level);
        const int have = board.GetItemCount(held->Config(), level);
        // A merge uses up two items of this level, so what remains must still cover the quest.
        // With 1 wanted, 3 on the board may merge (3 - 2 = 1), but 2 may not (0 is less than 1).
        if (want > 0 && have - 2 < want) continue;  // an open quest wants these as they are
        for (const auto& rb : blocks) {
            GameBoardBlock* b = rb.Get();
            // Usable is not applied to the target, because a locked cell that is not fully locked
            // can receive a merge although its item cannot be dragged.
            if (!b || b == a || b->IsFullLock() || !b->CanDrag || !b->item() ||
                b->item()->IsTemp() || !Gameplay::GameBlockItem::IsPair(held, b->item()))
                continue;
            const std::string move = "merge " + Place(*a) + " " + Place(*b);
            if (Refused(move)) continue;
            // Toward an open quest first, then merges that open fog, then the rest.
            int score = _needs.Wanted(held->Config(), level + 1) ? 3 : b->IsLock() ? 2 : 1;
            // The strict comparison keeps the first pair found among equals, so the choice follows
            // the board's order and repeats from run to run.
            if (score > bestScore) {
                bestScore = score;
                bestFrom = a;
                bestTo = b;
            }
        }
    }
    if (!bestFrom) return false;
    const Snapshot before = Take();
    const std::string move = "merge " + Place(*bestFrom) + " " + Place(*bestTo);
    // Read before the drag, because the source block no longer holds this item once the merge is
    // done.
    const int level = bestFrom->item()->Level();
    engine::Ref<GameBoardBlock> target(bestTo);
    _game.DragCell(Col(*bestFrom), Row(*bestFrom), Col(*bestTo), Row(*bestTo));
    ++_current.taps;
    _game.Settle();
    Charge(before, false);
    GameBoardBlock* t = target.Get();
    // Two items of level 2 must leave a level 3 item on the target. Anything else counts as a
    // failed drag, and this exact pair and direction is refused.
    if (t && t->item() && t->item()->Level() == level + 1)
        ++_current.merges;
    else
        Refuse(move);
    return true;
}

// Starts the timer of one locked chest through the status bar. Nothing is tried while another item
// is opening. The items inside come later, when TapProducer finds the chest open and ready.
bool Bot::OpenChest() {
    GameBoard& board = *_game.board();
    if (board.HasOpeningItem()) return false;
    auto* bar = Global::Context::Of<Gameplay::GameItemStatusBar>().Get();
    if (!bar) return false;
    for (const auto& ref : board.blocks()) {
        GameBoardBlock* b = ref.Get();
        Item* item = b ? Usable(*b) : nullptr;
        const auto* d = item ? Data(*item) : nullptr;
        // Chests opened in some other way than by a timer are passed over here.
        if (!d || item->IsOpen() || d->openWay != Gameplay::ItemOpenWay::Timing) continue;
        const std::string move = "open " + Place(*b);
        if (Refused(move)) continue;
        const Snapshot before = Take();
        engine::Ref<Item> chest(item);
        auto* button = bar->_btnOpen.Get();
        TapStatusButton(*b, button ? &button->gameObject() : nullptr);
        _game.Settle();
        Charge(before, false);
        if (chest && chest->IsOpen())
            ++_current.chestsOpened;
        else
            Refuse(move);
        return true;
    }
    return false;
}

// With chests true it considers producers that cost no energy, with false those that do. Both need
// a free cell, and the second kind at least one energy.
bool Bot::TapProducer(bool chests) {
    GameBoard& board = *_game.board();
    if (board.IsFull()) return false;
    if (!chests && DB::player().energy < 1) return false;
    GameBoardBlock* best = nullptr;
    double bestUse = 0;
    for (const auto& ref : board.blocks()) {
        GameBoardBlock* b = ref.Get();
        Item* item = b ? Usable(*b) : nullptr;
        // The flag is compared directly: when chests is true, an item that costs energy matches it
        // and is skipped; when it is false, the free ones are skipped.
        if (!item || !CanProduce(*item) || Data(*item)->isCostEnergy == chests) continue;
        if (Refused("use " + Place(*b))) continue;
        // Chests are free: they are emptied while the board has room; spawners only help.
        const double use = chests ? 1 + Usefulness(*item) : Usefulness(*item);
        // The best starts at 0, so a spawner with no wanted product is not tapped, while a chest
        // scores at least 1 and is emptied whatever it holds.
        if (use > bestUse) {
            bestUse = use;
            best = b;
        }
    }
    if (!best) return false;
    const Snapshot before = Take();
    const int empty = EmptyCells(board);
    Use(*best);
    _game.Settle();
    Charge(before, false);
    // Either sign is enough: a cell was filled, or energy was spent. If neither shows, the tap did
    // nothing and the cell is refused.
    if (EmptyCells(board) < empty || DB::player().energy < before.energy)
        ++_current.spawnTaps;
    else
        Refuse("use " + Place(*best));
    return true;
}

bool Bot::Collect() {
    GameBoard& board = *_game.board();
    const int maxEnergy = Gameplay::GameContext::Instance()->generalConfig->maxEnergy;
    // An item that speeds up all cooldowns is kept until a spawner that helps an open quest is
    // cooling down, as it would otherwise be spent for little.
    bool anyCd = false;
    for (const auto& ref : board.blocks())
        if (const GameBoardBlock* b = ref.Get();
            b && b->leveledItem() && b->leveledItem()->IsCd() && Useful(*b->leveledItem()))
            anyCd = true;
    for (const auto& ref : board.blocks()) {
        GameBoardBlock* b = ref.Get();
        Item* item = b ? Usable(*b) : nullptr;
        const auto* d = item ? Data(*item) : nullptr;
        if (!d || !item->IsReady()) continue;
        if (d->spawnType == SpawnType::SpeedUpAll ? !anyCd : !IsCurrency(d->spawnType)) continue;
        // With a cap of 100 and 95 energy, an item worth 10 stays on the board (105 is over),
        // while one worth 5 is taken.
        if (d->spawnType == SpawnType::Energy && DB::player().energy + d->energy > maxEnergy)
            continue;  // kept for when it is needed rather than lost over the cap
        // A currency item with a partner is worth more merged.
        bool partner = false;
        for (const auto& other : board.blocks())
            if (other.Get() != b && other->item() &&
                Gameplay::GameBlockItem::IsPair(item, other->item()))
                partner = true;
        if (partner || Refused("collect " + Place(*b))) continue;
        const Snapshot before = Take();
        engine::Ref<Item> coin(item);
        Use(*b);
        _game.Wait(1.2);  // the flight to the counter
        Charge(before, false);
        // The reference turns empty when the item is consumed. If it still points at something,
        // the taps did not collect it.
        if (coin) Refuse("collect " + Place(*b));
        return true;
    }
    return false;
}

// Acts only on a full board, and sorts plain items into three groups: those no quest will use are
// sold, those useful later but not wanted now are parked, and those an open quest wants stay. A
// sale is preferred to parking.
bool Bot::MakeRoom() {
    GameBoard& board = *_game.board();
    if (!board.IsFull()) {
        // Lets the next full board be reported as stuck again; WaitForSomething reports one such
        // spell once.
        _boardWasFull = false;
        return false;
    }
    auto* bar = Global::Context::Of<Gameplay::GameItemStatusBar>().Get();
    // Sell what no quest to come asks for, the cheapest first.
    GameBoardBlock* sell = nullptr;
    GameBoardBlock* park = nullptr;
    for (const auto& ref : board.blocks()) {
        GameBoardBlock* b = ref.Get();
        Item* item = b ? Usable(*b) : nullptr;
        const auto* d = item ? Data(*item) : nullptr;
        // Spawners, chests and currency items have a spawn type, so they are neither sold nor
        // parked.
        if (!d || d->spawnType != SpawnType::None || !item->Config()) continue;
        if (!_needs.Useful(item->Config(), item->Level())) {
            if (!Refused("sell " + Place(*b)) &&
                (!sell || item->SalePrice() < sell->item()->SalePrice()))
                sell = b;
        } else if (!_needs.Wanted(item->Config(), item->Level()) && !Refused("park " + Place(*b))) {
            // Among the items to park, the lowest level goes first.
            if (!park || item->Level() < park->item()->Level()) park = b;
        }
    }
    const Snapshot before = Take();
    if (sell && bar && bar->_btnBuy.Get()) {
        engine::Ref<GameBoardBlock> cell(sell);
        TapStatusButton(*sell, &bar->_btnBuy->gameObject());
        _game.Settle();
        Charge(before, false);
        if (cell && cell->IsEmpty()) {
            ++_current.sold;
            // Tells the ledger how the item left the board, which the change in counts alone would
            // not show.
            _outcome = ItemLedger::Outcome::Sell;
        } else
            Refuse("sell " + Place(*sell));
        return true;
    }
    // Buying the slot is a whole move. The item is parked on a later decision, when the bag has
    // space.
    if (park && DB::inventoryDbo().IsFull() && BuyBagSlot()) {
        Charge(before, false);
        return true;
    }
    if (park && !DB::inventoryDbo().IsFull()) {
        const std::size_t held = DB::inventoryDbo().itemConfigs.size();
        _game.DragCellToBag(Col(*park), Row(*park));
        ++_current.taps;
        _game.Settle();
        Charge(before, false);
        if (DB::inventoryDbo().itemConfigs.size() > held) {
            ++_current.parked;
            _outcome = ItemLedger::Outcome::Park;
        } else
            Refuse("park " + Place(*park));
        return true;
    }
    return false;
}

bool Bot::SpeedUpWithAd() {
    if (!WatchAds()) return false;
    GameBoard& board = *_game.board();
    auto* bar = Global::Context::Of<Gameplay::GameItemStatusBar>().Get();
    auto* button = bar ? bar->_btnAdSpeedUp.Get() : nullptr;
    if (!button) return false;
    // The useful spawner or chest with the longest wait left, if it is worth an ad (a minute).
    GameBoardBlock* best = nullptr;
    // Starting at 60 makes a minute the lower bound: waits of 45, 200 and 300 seconds pick the
    // 300, and 45 alone picks none.
    float longest = 60;
    for (const auto& ref : board.blocks()) {
        GameBoardBlock* b = ref.Get();
        Item* item = b ? Usable(*b) : nullptr;
        if (!item || !(item->IsCd() || (item->IsOpen() && !item->IsReady()))) continue;
        if (!Useful(*item) && !(Data(*item) && !Data(*item)->isCostEnergy)) continue;
        if (Refused("ad " + Place(*b)) || RingLeft(*item) <= longest) continue;
        longest = RingLeft(*item);
        best = b;
    }
    if (!best) return false;
    // Refused before the attempt, so a cell gets one try whatever comes of it. On failure the
    // function returns false and the caller goes on to an ordinary wait.
    Refuse("ad " + Place(*best));
    const Snapshot before = Take();
    bool watched = false;
    if (TapStatusButton(*best, &button->gameObject())) {
        _game.Wait(0.5);
        watched = WatchOptInAd();
    }
    Charge(before, false);
    return watched;
}

// Finds the earliest moment at which something useful changes and sleeps until then. Returning
// true asks for another decision; false ends the run as stuck.
bool Bot::WaitForSomething() {
    if (SpeedUpWithAd()) return true;
    GameBoard& board = *_game.board();
    // Stays infinite when nothing will change by itself. Otherwise it takes the smallest wait: a
    // cooldown of 90 seconds and an opening of 40 give 40.
    double wake = std::numeric_limits<double>::infinity();
    bool energyBlocks = false;
    for (const auto& ref : board.blocks()) {
        const GameBoardBlock* b = ref.Get();
        const Item* item = b ? b->leveledItem() : nullptr;
        const auto* d = item ? Data(*item) : nullptr;
        if (!d || b->IsLock()) continue;
        const bool producer =
            d->spawnType == SpawnType::Item && (!d->isCostEnergy || Useful(*item));
        // Temporary items count too, whatever they are, because their cell can change when their
        // time is over.
        if (item->IsTemp() || (producer && (item->IsCd() || (item->IsOpen() && !item->IsReady()))))
            wake = std::min<double>(wake, std::max(1.0f, RingLeft(*item)));
        else if (producer && item->IsOpen() && item->IsReady() && item->SpawnCountLeft() <= 0)
            wake = std::min<double>(wake, std::max(1, d->spawnCountRestoreTime));
        else if (producer && d->isCostEnergy && CanProduce(*item) && DB::player().energy < 1)
            energyBlocks = true;
    }
    // Energy is no obstacle on a full board, since no spawner could be tapped there anyway.
    if (energyBlocks && !board.IsFull()) {
        // The bar is empty with a spawner to tap: that is when energy ran out, whether the
        // player then buys more or waits for it.
        if (_run.firstEnergyOutSeconds < 0) _run.firstEnergyOutSeconds = _playedSeconds;
        if (DB::player().diamond >= 10 && !Refused("buy energy")) {
            if (BuyEnergy()) return true;
            Refuse("buy energy");
        }
        // The flag makes one spell without energy a single stuck moment, however many waits it
        // takes. It is cleared below once there is energy again.
        if (!_waitingForEnergy) Stuck(StuckKind::NoEnergy, "energy 0 with a spawner to tap");
        _waitingForEnergy = true;
        const auto* general = Gameplay::GameContext::Instance()->generalConfig;
        // Seconds to the next restored point: last restore at 1000, an interval of 120 and a clock
        // at 1050 leave 70. One second is added below so that the point has arrived on waking.
        const double next = static_cast<double>(DB::player().energyRestoreTime) +
                            general->restoreEnergyCd - _game.Clock();
        wake = std::min(wake, std::max(1.0, next + 1));
    }
    const Snapshot before = Take();
    if (wake == std::numeric_limits<double>::infinity()) {
        std::string open;
        for (const auto* q : _needs.open)
            open += (open.empty() ? "" : ", ") + q->id;
        if (board.IsFull()) {
            if (!_boardWasFull)
                Stuck(StuckKind::FullBoard,
                      "a full board and nothing to sell or park; open: " + open);
            _boardWasFull = true;
        } else {
            Stuck(StuckKind::NoMove, "nothing to tap, merge or wait for; open: " + open);
        }
        _game.WaitCoarse(WaitBudget(IdleWait));
        Charge(before, true);
        // Counts idle waits in a row. With a limit of 12 the first eleven return true and the
        // twelfth returns false; a wait with a known end sets the count back to 0.
        return ++_idleWaits < _options.maxIdleWaits;
    }
    _idleWaits = 0;
    if (energyBlocks && wake > 0) _waitingForEnergy = true;
    // A long wait is slept in pieces: 5000 seconds become 1800, 1800 and 1400 if nothing else
    // comes up, with a fresh look at the board after each.
    _game.WaitCoarse(WaitBudget(std::min(wake, LongestWait)));
    Charge(before, true);
    if (DB::player().energy > 0) _waitingForEnergy = false;
    return true;
}

}  // namespace balance
