/*
 * Books effort by comparing snapshots: each Move sets the items and bag it remembers against the
 * board and bag it is given, so Reset has to run first and Move after every step. Costs released
 * by vanished items and by the bag meet in one pending sum, which a hand-in returns or a made item
 * absorbs. Close and Reopen carry the board's costs across a restart by cell, as item pointers do
 * not outlast it.
 */
#include "tools/balance/ItemLedger.h"

#include <algorithm>

#include "config/GameUpgradeableConfig.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameBoard.h"
#include "gameplay/board/GameBoardBlock.h"

namespace balance {
namespace {

using Game::Logics::Gameplay::GameBoardBlock;

// The board's items by cell (col * 9 + row).
std::map<int, ItemLedger::Item*> ItemsOf(const ItemLedger::Board& board) {
    // The key also sets the order of later loops: column by column, then by row, so column 2, row
    // 4 is 22 and comes before column 3, row 0 at 27. Empty cells have no entry.
    std::map<int, ItemLedger::Item*> items;
    for (const auto& ref : board.blocks())
        if (const GameBoardBlock* b = ref.Get())
            if (ItemLedger::Item* item = b->leveledItem())
                items[static_cast<int>(b->Index.x) * 9 + static_cast<int>(b->Index.y)] = item;
    return items;
}

std::map<std::pair<std::string, int>, int> CountsOf(const ItemLedger::Bag& bag) {
    std::map<std::pair<std::string, int>, int> counts;
    for (const auto& dbo : bag)
        ++counts[{dbo.typeOrId, dbo.level}];
    return counts;
}

// This id has to equal the bag record's typeOrId, or a parked cost finds a count of zero and falls
// back into the pending sum.
std::string ChainOf(const ItemLedger::Item& item) {
    return item.Config() ? item.Config()->id : std::string();
}

}  // namespace

void ItemLedger::Reset(const Board& board, const Bag& bag) {
    _items.clear();
    _bag.clear();
    _closedCells.clear();
    _pending = {};
    _wasted = {};
    for (auto& [cell, item] : ItemsOf(board))
        _items[item] = {engine::Ref<Item>(item), item->Level(), {}};
    _bagCounts = CountsOf(bag);
    for (auto& [kind, n] : _bagCounts)
        _bag[kind].assign(static_cast<std::size_t>(n), Counters{});
}

Counters ItemLedger::Move(const Board& board, const Bag& bag, const Counters& spent,
                          Outcome outcome) {
    Counters handedIn;
    _pending.Add(spent);
    const auto now = ItemsOf(board);
    std::map<const Item*, bool> present;
    for (auto& [cell, item] : now)
        present[item] = true;

    // Items that left the board hand their cost on.
    Counters gone;
    std::vector<std::pair<Kind, Counters>> parked;
    for (auto it = _items.begin(); it != _items.end();) {
        Entry& e = it->second;
        // Both tests are needed: a new item may be allocated at a destroyed one's address, and
        // only the dead handle tells them apart.
        if (e.ref && present.count(it->first)) {
            ++it;
            continue;
        }
        if (outcome == Outcome::Park && e.ref)
            parked.push_back({{ChainOf(*e.ref), e.ref->Level()}, e.cost});
        else
            gone.Add(e.cost);
        it = _items.erase(it);
    }
    // The bag's changes: parked items keep their cost there, items taken from it bring theirs.
    const auto bagNow = CountsOf(bag);
    // Parked costs go in before the trimming below, so the lists are measured against a bag that
    // already holds those items. With tap costs 5 and 8 listed and one item left, 5 is released
    // and 8 stays.
    for (auto& [kind, cost] : parked)
        _bag[kind].push_back(cost);
    Counters fromBag;
    for (auto& [kind, costs] : _bag) {
        const auto n = bagNow.count(kind) ? static_cast<std::size_t>(bagNow.at(kind)) : 0;
        while (costs.size() > n) {
            fromBag.Add(costs.front());
            costs.erase(costs.begin());
        }
    }
    for (auto& [kind, n] : bagNow)  // items that came into the bag some other way cost nothing
        _bag[kind].resize(std::max(_bag[kind].size(), static_cast<std::size_t>(n)));

    switch (outcome) {
        case Outcome::HandIn:
            handedIn.Add(gone);
            handedIn.Add(fromBag);
            handedIn.Add(_pending);
            _pending = {};
            break;
        case Outcome::Sell:
            // Only the sold item's cost is wasted; the effort of selling stays pending.
            _wasted.Add(gone);
            _pending.Add(fromBag);
            break;
        case Outcome::Park:
        case Outcome::Other:
            _pending.Add(gone);
            _pending.Add(fromBag);
            break;
    }

    // What the move made takes what is pending: a merge's result first, else the first new
    // item.
    Item* taker = nullptr;
    // Runs before new items are entered, so a risen level means a merge. Merging items of 4 and 6
    // taps with 1 tap spent leaves 11 on the result, whether one of them survives or a new item
    // replaces both.
    for (auto& [cell, item] : now) {
        auto it = _items.find(item);
        if (it != _items.end() && item->Level() > it->second.level && !taker) taker = item;
    }
    for (auto& [cell, item] : now) {
        if (_items.count(item)) continue;
        _items[item] = {engine::Ref<Item>(item), item->Level(), {}};
        if (!taker) taker = item;
    }
    if (taker && outcome != Outcome::HandIn) {
        _items[taker].cost.Add(_pending);
        _pending = {};
    }
    // Levels are refreshed last because the merge test compares against the old ones.
    for (auto& [item, e] : _items)
        e.level = e.ref ? e.ref->Level() : e.level;
    _bagCounts = bagNow;
    return handedIn;
}

// Wasted effort is left out. Cell costs exist only between Close and Reopen, while the item map is
// empty, so nothing counts twice.
Counters ItemLedger::Left() const {
    Counters left = _pending;
    for (const auto& [item, e] : _items)
        left.Add(e.cost);
    for (const auto& [cell, cost] : _closedCells)
        left.Add(cost);
    for (const auto& [kind, costs] : _bag)
        for (const Counters& c : costs)
            left.Add(c);
    return left;
}

void ItemLedger::Close(const Board& board) {
    _closedCells.clear();
    for (auto& [cell, item] : ItemsOf(board))
        if (auto it = _items.find(item); it != _items.end()) _closedCells[cell] = it->second.cost;
    _items.clear();
}

void ItemLedger::Reopen(const Board& board) {
    _items.clear();
    for (auto& [cell, item] : ItemsOf(board)) {
        // Taking the new item's own level keeps the next Move from mistaking the reload for a
        // merge.
        Entry e{engine::Ref<Item>(item), item->Level(), {}};
        if (auto it = _closedCells.find(cell); it != _closedCells.end()) e.cost = it->second;
        _items[item] = e;
    }
    _closedCells.clear();
}

}  // namespace balance
