// The board screen of the main scene: the 7 x 9 grid with its items, built under the main
// scene's UI root when the scene is built.
#pragma once

namespace engine {
class GameObject;
}

namespace Game::Logics::Gameplay {

class GameBoard;

// Builds the board screen as a child of `uiRoot` (the object tagged "UI Root").
GameBoard& BuildBoardScreen(engine::GameObject& uiRoot);

}  // namespace Game::Logics::Gameplay
