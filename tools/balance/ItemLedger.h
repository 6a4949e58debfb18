// What each item on the board took to make: the bot's effort (taps, energy, time, ...) follows
// the items it produced, so that a quest is charged with what went into the items it took, not
// with whatever happened since the hand-in before it.
//
// After each of the bot's moves the ledger compares the board with the one before: what the
// move cost (and what earlier moves left unassigned, such as waits and trips to the hall) goes
// to the item that rose a level in a merge, else to the first new item (a spawner's or chest's
// product, an item from the queue or the shop), else it waits for the next item made. An item
// that leaves the board hands its cost on: to the quest that took it, into the bag with it
// (and back with a hand-in from the bag), to the items made from it (a chest's contents, a
// merge's result), or to the wasted effort when it was sold.
//
//   ItemLedger ledger;
//   ledger.Reset(board);                       // the board at the start: nothing spent yet
//   ledger.Move(board, bag, spent, Outcome::Other);
//   Counters quest = ledger.Move(board, bag, spent, Outcome::HandIn);
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "tools/balance/PlayStats.h"

namespace Game::Logics::Gameplay {
class GameBoard;
class GameBlockUpgradeableItem;
struct GameUpgradeableItemDbo;
}  // namespace Game::Logics::Gameplay

namespace balance {

class ItemLedger {
  public:
    using Item = Game::Logics::Gameplay::GameBlockUpgradeableItem;
    using Board = Game::Logics::Gameplay::GameBoard;
    using Bag = std::vector<Game::Logics::Gameplay::GameUpgradeableItemDbo>;

    // What the move did with the items that left the board.
    enum class Outcome { Other, HandIn, Sell, Park };

    // The items on `board` cost nothing yet, and the bag holds `bag` (costing nothing).
    void Reset(const Board& board, const Bag& bag);
    // After a move that cost `spent`: books the board's changes since the last call. With
    // HandIn, returns what the items the quest took had cost (from the board and the bag),
    // and the move's own cost.
    Counters Move(const Board& board, const Bag& bag, const Counters& spent, Outcome outcome);
    // The game closes: the costs stay with the cells. Reopened: the new board's items take
    // the costs of the items that stood in their cells.
    void Close(const Board& board);
    void Reopen(const Board& board);

    // Effort on items that were sold.
    const Counters& wasted() const { return _wasted; }
    // Effort in the items on the board and in the bag, and not yet in any item.
    Counters Left() const;

  private:
    struct Entry {
        engine::Ref<Item> ref;
        int level = 0;
        Counters cost;
    };
    using Kind = std::pair<std::string, int>;  // chain id and level

    std::map<const Item*, Entry> _items;
    std::map<Kind, std::vector<Counters>> _bag;  // parked items' costs, oldest first
    std::map<Kind, int> _bagCounts;
    std::map<int, Counters> _closedCells;  // by cell (col * 9 + row), while the game is closed
    Counters _pending;
    Counters _wasted;
};

}  // namespace balance
