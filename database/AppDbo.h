// The application record: which version last started with this save file.
#pragma once

#include <string>
#include <tuple>

#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct AppDbo {
    static constexpr const char* Key = "appDbo";

    // The application version that last started with this save; empty on a new install and on
    // a save made before this record existed.
    std::string localVer;

    static AppDbo Load();
    // Writes the record and marks the database dirty.
    void Save() const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("localVer", &AppDbo::localVer)};
    }
};

}  // namespace Game::Logics::Database
