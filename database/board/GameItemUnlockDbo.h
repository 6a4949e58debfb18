// The item discovery record: the highest level of each chain the player has had, so the cat
// manual and the item details know which items were seen. Stored under "itemUnlockDbo".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "database/StoredLimits.h"
#include "engine/save/RecordFields.h"

namespace Game::Logics::Gameplay {

struct GameItemUnlockDbo {
    static constexpr const char* Key = "itemUnlockDbo";

    std::map<std::string, int, std::less<>> unlockItems;  // chain id -> highest level seen

    // Records `level` of chain `id` as discovered and saves the record, unless that level or a
    // higher one is already known (then nothing is written).
    void AddNewUnlockItem(std::string_view id, int level);
    // Whether chain `id` was seen at `level` or higher.
    bool IsUnlock(std::string_view id, int level) const;

    // Writes the record and marks the save database dirty.
    void Save() const;
    // The stored record, or a new empty one.
    static GameItemUnlockDbo Load();

    static constexpr auto Fields() {
        return std::tuple{engine::Field("unlockItems", &GameItemUnlockDbo::unlockItems)
                              .Within(1, Database::MaxStoredCount)};
    }
};

}  // namespace Game::Logics::Gameplay
