/*
 * Converts a fog cover to and from JSON.
 */
#include "database/board/GameFogItemDbo.h"

#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

engine::Json GameFogItemDbo::ToJson() const {
    return engine::Json{
        {"typeOrId", typeOrId}, {"fogStatus", fogStatus}, {"isUnlockAll", isUnlockAll}};
}

GameFogItemDbo GameFogItemDbo::FromJson(const engine::JsonIn& in) {
    GameFogItemDbo d;
    d.typeOrId = in.String("typeOrId");
    d.fogStatus = in.String("fogStatus");
    // A record without this member keeps the default false, while the two strings above are
    // required.
    engine::ReadField(in, "isUnlockAll", d.isUnlockAll);
    return d;
}

}  // namespace Game::Logics::Gameplay
