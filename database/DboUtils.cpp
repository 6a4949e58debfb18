/*
 * Carries out the untemplated steps behind the header's record templates, each on the store that
 * DB::Settings() returns.
 */
#include "database/DboUtils.h"

#include "database/DB.h"
#include "engine/save/SaveStore.h"

namespace Game::Logics::Database {

bool DboUtils::Has(std::string_view key) {
    return DB::Settings().Has(key);
}

const engine::Json* DboUtils::Find(std::string_view key) {
    return DB::Settings().Find(key);
}

engine::JsonIn DboUtils::In(const engine::Json& record, std::string_view key) {
    // The key becomes a path from the document's root, "/KeyPlayerDBO" for the player, so a read
    // error names its record.
    return engine::JsonIn(record, DB::Settings().path().string(), "/" + std::string(key));
}

engine::SaveStore& DboUtils::Store() {
    return DB::Settings();
}

void DboUtils::Commit(bool force, bool changed) {
    if (force)
        DB::ForceSave();  // writes nothing when no record changed
    else if (changed)
        DB::MarkDirty();
}

}  // namespace Game::Logics::Database
