// Builds item objects from their templates ("clone the template"): a leveled item with its
// emoji look, level badge and skeletal animation, or a fog cover. The object is created as a
// child of `parent` at its centre, and wakes once fully built. Every leveled item built is
// told, before it wakes, to the port Context::Of<ItemBuiltListener>() when one is connected
// (the tutorial puts its item markers on them).
#pragma once

#include "config/BubbleLook.h"
#include "config/ItemTemplate.h"
#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

class GameBlockItem;
class GameBlockUpgradeableItem;
class GameFog;

class ItemFactory {
  public:
    // The template's item: a GameFog for the fog template, else a leveled item at the
    // template's level.
    static GameBlockItem& Clone(const ItemTemplate& tmpl, engine::GameObject& parent);
    // A leveled item at `level` (the open flags are those of the template's level).
    static GameBlockUpgradeableItem& CloneItem(const ItemTemplate& tmpl,
                                               engine::GameObject& parent);
    static GameBlockUpgradeableItem& CloneItem(const ItemTemplate& tmpl, int level,
                                               engine::GameObject& parent);
    static GameFog& CloneFog(engine::GameObject& parent);
    // The bubble of a temporary duplicate ("P_ItemEffectBubble"), over the item `parent`.
    static engine::GameObject& CloneBubble(const BubbleLook& look, engine::GameObject& parent);
};

}  // namespace Game::Logics::Gameplay
