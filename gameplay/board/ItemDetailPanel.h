// The item detail panel, as the board and the screens below the bag reach it: the panel
// itself (GameItemDetail) belongs to the bag, a layer above the board, and registers itself as
// GameContext::itemDetail when it is built.
//
//   if (auto* panel = GameContext::Instance()->itemDetail.Get()) panel->Show(level, chain);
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
