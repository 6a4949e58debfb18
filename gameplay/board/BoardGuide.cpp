/*
 * Passes each discovery straight on to the item unlock record; nothing is kept or checked here.
 */
#include "gameplay/board/BoardGuide.h"

#include "database/DB.h"
#include "database/board/GameItemUnlockDbo.h"

namespace Game::Logics::Gameplay::BoardGuide {

void RecordDiscovered(const std::string& chainId, int level) {
    Database::DB::itemUnlockDbo().AddNewUnlockItem(chainId, level);
}

}  // namespace Game::Logics::Gameplay::BoardGuide
