/*
 * Passes the board's record to and from DboUtils and keeps one optional record per engine, handed
 * out by reference, so what one caller sets the next one sees.
 */
#include "database/board/GameBoardDbo.h"

#include "database/DboUtils.h"
#include "kit/pattern/PerEngine.h"

namespace Game::Logics::Gameplay {

std::optional<GameBoardDbo>& GameBoardDbo::current() {
    return ZRKit::PerEngine<std::optional<GameBoardDbo>>();
}

GameBoardDbo GameBoardDbo::Load() {
    return Database::DboUtils::Load<GameBoardDbo>(Key);
}

void GameBoardDbo::Save() const {
    Database::DboUtils::Save(Key, *this, false);
}

}  // namespace Game::Logics::Gameplay
