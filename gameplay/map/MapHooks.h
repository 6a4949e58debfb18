// What the map asks of the hall above it, through the hall's interface in Context: switch to
// the hall view and then call back (at once when no hall is there), switch to the board view,
// and tell the player that every room is cleared.
#pragma once

#include <functional>

#include "global/Context.h"
#include "global/HallViews.h"

namespace Game::Logics::Gameplay::MapHooks {

inline void ShowHall(std::function<void()> onCompleted) {
    if (Global::HallViews* hall = Global::Context::hallCtl().Get())
        hall->ShowHall(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

inline void ShowBoard() {
    if (Global::HallViews* hall = Global::Context::hallCtl().Get()) hall->OnShowBoard();
}

inline void ShowClearAllTip() {
    if (Global::HallViews* hall = Global::Context::hallCtl().Get()) hall->ShowClearAllTip();
}

}  // namespace Game::Logics::Gameplay::MapHooks
