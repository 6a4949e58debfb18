// The tutorial's marker on a board item: its key is the item's catalogue id, so an ItemFinger
// finds the items of a chain on the board and reads their level and lock.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "global/GuideMarker.h"

namespace Game::Logics::Guide {

class GuideItemMarker : public Global::GuideMarker {
  public:
    // The catalogue id of the item's chain, or empty while the item or its chain is missing.
    std::string GetKey() const override;
    int Level() const;
    bool IsLock() const;
    // Locked items sort after free ones.
    int BasicSortVal() const { return IsLock() ? 100 : 0; }
    Gameplay::GameBlockUpgradeableItem* Item() const { return _item.Get(); }

    void Awake() override;

  private:
    engine::Ref<Gameplay::GameBlockUpgradeableItem> _item;
};

}  // namespace Game::Logics::Guide
