/*
 * Keeps the list of decorated spots, which callers extend directly and then save.
 */
#include "database/quest/GameDecorationDbo.h"

#include <algorithm>

#include "database/DboUtils.h"

namespace Game::Logics::Database {

GameDecorationDbo GameDecorationDbo::Load() {
    return DboUtils::Load<GameDecorationDbo>(Key);
}

void GameDecorationDbo::Save() const {
    DboUtils::Save(Key, *this, true);
}

bool GameDecorationDbo::IsDecorated(std::string_view spotKey) const {
    // Compares the whole key exactly, case included, in a linear scan.
    return std::find(spots.begin(), spots.end(), spotKey) != spots.end();
}

}  // namespace Game::Logics::Database
