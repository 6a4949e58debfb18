// The base of every item the board, the bag strip, the queue and the panels hold. The board
// talks to any item through these members; the leveled item (GameBlockUpgradeableItem) and the
// fog cover (GameFog) override what applies to them.
#pragma once

#include <string>

#include "config/ConfigEnums.h"
#include "engine/Color.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameUpgradeableConfig;

class GameBlockItem : public ZRKit::ZRBehavior {
  public:
    virtual std::string Category() const { return {}; }
    virtual std::string ItemName() const { return {}; }
    virtual std::string ItemDesc() const { return {}; }
    // The term keys of the name and the description (empty when the item has none).
    virtual std::string ItemNameKey() const { return {}; }
    virtual std::string ItemDescKey() const { return {}; }
    virtual int Level() const { return 0; }
    virtual int SalePrice() const { return 0; }    // gold paid for a sale
    virtual int UnlockPrice() const { return 0; }  // diamonds to unlock it
    virtual bool IsOpen() const { return false; }
    virtual bool IsReady() const { return false; }
    virtual bool IsTemp() const { return false; }  // a temporary duplicate
    virtual bool CanUnlockTempByAd() const { return false; }
    virtual int SpeedUpCost() const { return 0; }
    virtual bool CanSpeedUpByAd() const { return true; }
    // The chain; null for items without one (the fog).
    virtual const GameUpgradeableConfig* Config() const { return nullptr; }
    virtual Gameplay::SpawnType SpawnType() const { return SpawnType::None; }
    // May still merge.
    virtual bool CanUpgradeable() const { return false; }

    // Mergeability with `other`; the base asks only for the same runtime class.
    virtual bool Equals(const GameBlockItem* other) const;
    // Tints the item's look.
    virtual void ChangeColor(engine::Color /*color*/) {}
    // Told by its block whether the cell is fogged.
    virtual void UpdateStatus(bool /*isLock*/) {}
    // Told that the player selected its cell.
    virtual void Selected() {}
    virtual void SpeedUp(bool /*isAd*/) {}
    // Whether an open quest needs this item (shows the quest mark).
    virtual bool CheckInQuest() const { return false; }
    virtual void Open() {}
    virtual int GetOpenTime() const { return 0; }
    // A temporary duplicate made after a merge, when the item's level grants one.
    virtual bool TryGetDuplicateItem(GameBlockItem*& item) {
        item = nullptr;
        return false;
    }
    virtual void CancelTemp() {}

    // Item equality: both exist and the first one's Equals(second) holds (a mergeable pair).
    static bool IsPair(const GameBlockItem* a, const GameBlockItem* b) {
        return a && b && a->Equals(b);
    }
};

}  // namespace Game::Logics::Gameplay
