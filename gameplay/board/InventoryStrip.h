// The bag strip under the board, as the board reaches it. The strip itself
// (GameInventoryItemList) belongs to the bag, a layer above the board; the wiring connects it
// to the port Context::Of<InventoryStrip>(), and the board calls it through this base: a
// block released over the strip goes into the bag, and the strip is rebuilt after quests took
// items out of the bag.
#pragma once

#include "engine/Vec.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameBlockItem;

class InventoryStrip : public ZRKit::ZRBehavior {
  public:
    // The strip's rectangle holds the canvas point.
    virtual bool InBox(engine::Vec2 canvasPoint) = 0;
    // Stores `item`'s state in the bag record (saved) and shows it in a new strip cell; the
    // caller destroys the board's item.
    virtual void Add(const GameBlockItem& item) = 0;
    // Rebuilds every strip cell from the bag record.
    virtual void InitItems() = 0;
};

}  // namespace Game::Logics::Gameplay
