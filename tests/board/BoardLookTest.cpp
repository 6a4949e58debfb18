// The board as the player sees it: screenshots of the new game's board and of a drag in
// progress (saved under the build folder's screens/ to look at), and the colours that make
// it read as a board: checkered cells, frosted fog, the emoji items.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardGame.h"
#include "engine/input/Input.h"
#include "support/TempFolder.h"

using namespace boardtest;

namespace {

std::filesystem::path Screens() {
    auto dir = std::filesystem::path(MR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(BoardLook, NewGameBoardAndADragInProgress) {
    testsupport::TempFolder saves;
    BoardGame game(saves.path());
    game.Wait(0.5);
    game.driver().Screenshot(Screens() / "board_new_game.png");

    auto& input = game.driver().engine().Service<engine::Input>();
    engine::Vec2 a = game.board().CellCanvasPoint(2, 0), b = game.board().CellCanvasPoint(3, 0);
    input.PushPointer(engine::PointerAction::Down, a);
    game.driver().Step(1);
    for (int i = 1; i <= 6; ++i) {
        input.PushPointer(engine::PointerAction::Move,
                          a + (b - a) * (i / 6.0f) + engine::Vec2{0, 20});
        game.driver().Step(1);
    }
    game.driver().Screenshot(Screens() / "board_dragging.png");
    input.PushPointer(engine::PointerAction::Up, b);
    game.driver().Step(1);
    game.Wait(0.3);  // the emptied cell has flown home from under the finger
    game.Tap(3, 0);
    game.Wait(0.5);
    EXPECT_TRUE(game.board()._indicator->gameObject().activeSelf());
    game.driver().Screenshot(Screens() / "board_merged_selected.png");
}

}  // namespace
