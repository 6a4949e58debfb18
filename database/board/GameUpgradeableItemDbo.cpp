/*
 * Converts a leveled item's whole state to and from JSON. A field needs the same member name in
 * both directions, or its value is lost between a save and the next load.
 */
#include "database/board/GameUpgradeableItemDbo.h"

#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

engine::Json GameUpgradeableItemDbo::ToJson() const {
    return engine::Json{{"typeOrId", typeOrId},
                        {"level", level},
                        {"curSpawnCount", curSpawnCount},
                        {"startCdTime", startCdTime},
                        {"startSpawnCountTime", startSpawnCountTime},
                        {"isOpen", isOpen},
                        {"isReady", isReady},
                        {"canUpgradeable", canUpgradeable},
                        {"isTemp", isTemp},
                        {"spawnItemRecords", spawnItemRecords}};
}

GameUpgradeableItemDbo GameUpgradeableItemDbo::FromJson(const engine::JsonIn& in) {
    GameUpgradeableItemDbo d;
    // The chain and level have no usable default, so they are required; the fields below are read
    // over the defaults already in d.
    d.typeOrId = in.String("typeOrId");
    d.level = in.Int("level");
    engine::ReadField(in, "curSpawnCount", d.curSpawnCount);
    // Start times are stored, not remaining seconds: a 60-second countdown started at 1000 still
    // ends at 1060 after a load at 1050.
    engine::ReadField(in, "startCdTime", d.startCdTime);
    engine::ReadField(in, "startSpawnCountTime", d.startSpawnCountTime);
    engine::ReadField(in, "isOpen", d.isOpen);
    engine::ReadField(in, "isReady", d.isReady);
    engine::ReadField(in, "canUpgradeable", d.canUpgradeable);
    engine::ReadField(in, "isTemp", d.isTemp);
    engine::ReadField(in, "spawnItemRecords", d.spawnItemRecords);
    return d;
}

}  // namespace Game::Logics::Gameplay
