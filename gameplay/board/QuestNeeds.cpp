/*
 * Asks the connected port, looked up anew on each call; an empty port means false.
 */
#include "gameplay/board/QuestNeeds.h"

#include "global/Context.h"

namespace Game::Logics::Gameplay {

bool QuestNeeds::IsWanted(const GameBlockItem& item) {
    QuestNeeds* needs = Global::Context::Of<QuestNeeds>().Get();
    return needs && needs->Wants(item);
}

}  // namespace Game::Logics::Gameplay
