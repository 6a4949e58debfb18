/*
 * Matches items by their dynamic class; null is tested first, as typeid would throw on it.
 */
#include "gameplay/board/GameBlockItem.h"

#include <typeinfo>

namespace Game::Logics::Gameplay {

bool GameBlockItem::Equals(const GameBlockItem* other) const {
    return other && typeid(*this) == typeid(*other);
}

}  // namespace Game::Logics::Gameplay
