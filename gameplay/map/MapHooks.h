// What the map asks of the screens above it (the hall): switch to the hall view, then call
// back; switch to the board view; show the notice that every room is cleared. The main scene's
// layout sets them; unset, the map calls back at once and does nothing else.
#pragma once

#include <functional>

namespace Game::Logics::Gameplay {

struct MapHooks {
    static inline std::function<void(std::function<void()> onCompleted)> showHall;
    static inline std::function<void()> showBoard;
    static inline std::function<void()> showClearAllTip;

    static void ShowHall(std::function<void()> onCompleted) {
        if (showHall) showHall(std::move(onCompleted));
        else if (onCompleted) onCompleted();
    }
    static void ShowBoard() {
        if (showBoard) showBoard();
    }
    static void ShowClearAllTip() {
        if (showClearAllTip) showClearAllTip();
    }
};

}  // namespace Game::Logics::Gameplay
