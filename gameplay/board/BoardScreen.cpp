#include "gameplay/board/BoardScreen.h"

#include "engine/GameObject.h"

namespace Game::Logics::Gameplay {

void BuildBoardScreen(engine::GameObject& /*uiRoot*/) {
    // The grid and its items are added here.
}

}  // namespace Game::Logics::Gameplay
