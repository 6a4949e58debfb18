#include "database/DboUtils.h"

#include "database/DB.h"

namespace Game::Logics::Database {

bool DboUtils::Has(std::string_view key) {
    return DB::Settings().Has(key);
}

const engine::Json* DboUtils::Find(std::string_view key) {
    return DB::Settings().Find(key);
}

engine::JsonIn DboUtils::In(const engine::Json& record, std::string_view key) {
    return engine::JsonIn(record, DB::Settings().path().string(), "/" + std::string(key));
}

void DboUtils::Put(const std::string& key, engine::Json record, bool force) {
    DB::Settings().Set(key, std::move(record));
    if (force)
        DB::ForceSave();
    else
        DB::MarkDirty();
}

}  // namespace Game::Logics::Database
