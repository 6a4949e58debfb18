/*
 * Keeps one number per chain, the highest level seen, which answers for all lower levels too.
 */
#include "database/board/GameItemUnlockDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

void GameItemUnlockDbo::AddNewUnlockItem(std::string_view id, int level) {
    auto found = unlockItems.find(id);
    if (found != unlockItems.end()) {
        // With 4 stored, level 3 or 4 returns here without a save; level 6 replaces it, and level
        // 5 then counts as seen as well.
        if (found->second >= level) return;
        found->second = level;
    } else {
        unlockItems.emplace(std::string(id), level);
    }
    Save();
}

bool GameItemUnlockDbo::IsUnlock(std::string_view id, int level) const {
    auto found = unlockItems.find(id);
    return found != unlockItems.end() && found->second >= level;
}

void GameItemUnlockDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

GameItemUnlockDbo GameItemUnlockDbo::Load() {
    return Database::DboUtils::Load<GameItemUnlockDbo>(Key);
}

}  // namespace Game::Logics::Gameplay
