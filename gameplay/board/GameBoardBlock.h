// One cell of the board: a movable UI element that carries at most one item and at most one
// fog cover as children. When the player moves an item the block itself moves; `Index` always
// names the block's current grid place and travels with it.
#pragma once

#include <optional>

#include "config/SpawnInfo.h"
#include "database/board/GameBlockDbo.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vec.h"
#include "gameplay/board/GameBlockItem.h"
#include "gameplay/board/GameFog.h"
#include "gameplay/board/model/Cell.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameBlockUpgradeableItem;

class GameBoardBlock : public ZRKit::ZRBehavior {
  public:
    engine::Vec2 Index;  // x = column 0..6, y = row 0..8
    engine::Ref<GameBlockItem> _item;
    engine::Ref<GameFog> _fogItem;
    bool CanDrag = true;  // false while an animation moves this block or its item
    engine::Ref<engine::GameObject> _itemInQuestStatus;  // the quest mark, hidden at start

    // The fog is there and not clear.
    bool IsLock() const;
    // Locked under full fog: the item is hidden and the cell cannot be touched.
    bool IsFullLock() const;
    // No visible item and no fog. A fogged block is never empty.
    bool IsEmpty() const;
    // The item has `other`'s chain and `level`.
    bool Exists(const GameBlockItem* other, int level) const;
    bool Exists(const GameBlockItem* other) const;
    // Both hold items that form a mergeable pair.
    bool SameAs(const GameBoardBlock& other) const;

    GameBlockItem* item() const { return _item.Get(); }
    // Writes this block as the board's rules see it into `cell` (its place, item, fog and
    // whether it can be dragged).
    void FillModelCell(Model::Cell& cell) const;
    GameBlockUpgradeableItem* leveledItem() const;

    // Makes `item` this block's item and flies it in: from a drop on the board it pops in
    // place, otherwise it jumps from where it stands.
    void PutItem(GameBlockItem& item, bool fromInventory);
    // Forgets the item (destroying it with `cleanup`).
    void RemoveItem(bool cleanup);
    // The player selected this cell: the item bounces, the status bar shows it, a click plays.
    void Selected();
    void Drag();
    void DragEnd();
    // Applies the fog state to the item: grey under fog (hidden under full fog), else white.
    void CheckItemStatus();
    // Shows the quest mark when an open quest needs the item; returns whether it shows.
    bool CheckItemInQuestStatus();
    // A tap on this selected block: none when empty, else its item's spawn.
    std::optional<SpawnInfo> TrySpawn();
    // The merge on this (target) block; false when its item cannot merge.
    bool UpgradeItem();
    // Opens one step of this block's fog; on a clear block with a temporary item, keeps it.
    void Unlock();
    // Keeps the temporary duplicate on this block as an ordinary item (GameBoardFog.cpp).
    void UnlockTemp();
    // Destroys the fog's object, if any, and forgets it.
    void RemoveFogItem();

    GameBlockDbo BuildDbo() const;
    // The same into `into`, reusing what it holds (the board's save keeps its record).
    void BuildDbo(GameBlockDbo& into) const;
    void FromDbo(const GameBlockDbo& dbo);

    // Takes the item and fog among the children and makes the hidden quest mark (once; the
    // board calls it before the blocks wake).
    void Init();
    void Awake() override;

  private:
    bool _initialised = false;
    void SetQuestMark(bool shown);
};

}  // namespace Game::Logics::Gameplay
