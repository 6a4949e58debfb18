// The bag's record: how many slots the player owns and the items stored in them, in the order
// they were stored, each with its whole state (running countdowns keep their start stamps, so
// they go on while the item is in the bag). Stored under "inventoryDbo".
//
//   DB::inventoryDbo().Init(bagConfig);     // once after loading: the free slots of a new bag
//   if (!DB::inventoryDbo().IsFull()) DB::inventoryDbo().Add(item.BuildDbo());
//   DB::inventoryDbo().Save();
#pragma once

#include <tuple>
#include <vector>

#include "config/GameBagConfig.h"
#include "database/StoredLimits.h"
#include "database/board/GameUpgradeableItemDbo.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameInventoryDbo {
    static constexpr const char* Key = "inventoryDbo";

    int capacity = 5;                                 // slots owned
    bool isNew = true;                                // not yet given its starting capacity
    std::vector<GameUpgradeableItemDbo> itemConfigs;  // oldest first

    // A new record takes the bag table's free slots as its capacity and is saved; a stored one
    // is left alone.
    void Init(const GameBagConfig& bag);
    // Appends `dbo` (the caller checks IsFull first).
    void Add(GameUpgradeableItemDbo dbo);
    // Removes the first stored item of the same chain and level, if any; true when one went.
    bool Remove(const GameUpgradeableItemDbo& dbo);
    // Removes the record equal to `stored` in every field (the very one a slot showed: two
    // items of a chain and level may differ, a cooling spawner and a fresh one), else as
    // Remove; true when one went.
    bool RemoveStored(const GameUpgradeableItemDbo& stored);
    // The number of stored items of chain `id` at `level`.
    int Count(const std::string& id, int level) const;
    // Every owned slot holds an item.
    bool IsFull() const { return static_cast<int>(itemConfigs.size()) >= capacity; }
    // Every slot of the bag table is owned: nothing is left to buy.
    bool IsLimit(const GameBagConfig& bag) const { return capacity >= bag.MaxCapacity(); }

    // Writes the record and marks the save database dirty.
    void Save() const;
    // The stored record, or a new one.
    static GameInventoryDbo Load();

    // The capacity is checked against the bag table at start-up (it may not pass its last
    // step); items that do not read, or that name no item of the catalogue, are set aside by the
    // bag when the game starts (gameplay/bag/StoredItemRepair.h).
    static constexpr auto Fields() {
        using D = GameInventoryDbo;
        return std::tuple{
            engine::RangedField("capacity", &D::capacity, 0, Database::MaxStoredCount),
            engine::Field("isNew", &D::isNew),
            engine::LenientListField("itemConfigs", &D::itemConfigs)};
    }
};

}  // namespace Game::Logics::Gameplay
