/*
 * Loads and saves the board record through DboUtils.
 */
#include "database/board/GameBoardDbo.h"

#include "database/DboUtils.h"

namespace Game::Logics::Gameplay {

// Load() returns the record without setting this.
std::optional<GameBoardDbo> GameBoardDbo::current;

GameBoardDbo GameBoardDbo::Load() {
    return Database::DboUtils::Load<GameBoardDbo>(Key);
}

void GameBoardDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

}  // namespace Game::Logics::Gameplay
