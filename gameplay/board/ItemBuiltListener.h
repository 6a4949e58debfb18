// Hears of every leveled item the item factory builds, before the item wakes: the tutorial
// (guide/GuideManager, a layer above the board) puts its item markers on them. Reached through
// the port Context::Of<ItemBuiltListener>(), which the wiring connects.
#pragma once

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;

class ItemBuiltListener {
  public:
    virtual ~ItemBuiltListener() = default;
    virtual void OnItemBuilt(GameBlockUpgradeableItem& item) = 0;
};

}  // namespace Game::Logics::Gameplay
