/*
 * Converts one board cell to and from JSON, leaving the item and the fog to their own converters.
 */
#include "database/board/GameBlockDbo.h"

#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

engine::Json GameBlockDbo::ToJson() const {
    return engine::Json{{"index", engine::ToJson(index)},
                        {"itemDbo", itemDbo ? itemDbo->ToJson() : engine::Json()},
                        {"fogItemDbo", fogItemDbo ? fogItemDbo->ToJson() : engine::Json()}};
}

GameBlockDbo GameBlockDbo::FromJson(const engine::JsonIn& in) {
    GameBlockDbo d;
    engine::ReadValue(in["index"], d.index);
    // ToJson writes null for an absent item, so null has to leave the optional empty here instead
    // of being read as an item.
    if (auto item = in.Optional("itemDbo"); item && !item->raw().is_null())
        d.itemDbo = GameUpgradeableItemDbo::FromJson(*item);
    if (auto fog = in.Optional("fogItemDbo"); fog && !fog->raw().is_null())
        d.fogItemDbo = GameFogItemDbo::FromJson(*fog);
    return d;
}

}  // namespace Game::Logics::Gameplay
