// The decorated spots of the map, stored under "decorationDbo": each finished quest spot the
// player decorated for gold, as "<room id>.<spot name>", in buying order. The record is written
// only once a spot is decorated, so the saves of players who never decorate keep their bytes.
//
//   DB::decorationDbo().spots.push_back("livingroom.Corner");
//   DB::decorationDbo().Save();  // with the records saved before it, in one file write
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/save/RecordFields.h"

namespace Game::Logics::Database {

struct GameDecorationDbo {
    static constexpr const char* Key = "decorationDbo";

    std::vector<std::string> spots;

    // The stored record, or a new empty one.
    static GameDecorationDbo Load();
    // Writes the record and the save file now (the gold paid for it goes in the same write).
    void Save() const;
    bool IsDecorated(std::string_view spotKey) const;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("spots", &GameDecorationDbo::spots)};
    }
};

}  // namespace Game::Logics::Database
