// The item detail panel, as the board and the screens below the bag reach it: the panel
// itself (GameItemDetail) belongs to the bag, a layer above the board; the wiring connects it to
// the port Context::Of<ItemDetailPanel>().
//
//   if (auto* panel = Context::Of<ItemDetailPanel>().Get()) panel->Show(level, chain);
#pragma once

#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig;

class ItemDetailPanel : public ZRKit::ZRBehavior {
  public:
    // Opens the panel for `config` at `level` (1-based).
    virtual void Show(int level, const GameUpgradeableConfig& config) = 0;
};

}  // namespace Game::Logics::Gameplay
