// The switch between the hall view (the map of rooms) and the board view, as the parts below
// the hall see it: quests send the player back to the map after a hand-in and to the board
// from their detail, and the last room's hand-in shows the all-cleared notice. The hall's
// controller is the one implementation; the wiring connects it to the port Context::hallCtl().
//
//   if (HallViews* hall = Context::hallCtl().Get()) hall->ShowHall([] { /* on the map */ });
#pragma once

#include <functional>

#include "kit/ZRBehavior.h"

namespace Game::Logics::Global {

class HallViews : public ZRKit::ZRBehavior {
  public:
    // Switches to the hall view through the transition, then runs `onCompleted` (may be
    // empty); with the hall already shown, runs it at once.
    virtual void ShowHall(std::function<void()> onCompleted) = 0;
    // Switches to the board view through the transition.
    virtual void OnShowBoard() = 0;
    // Whether the board view is shown (the board panel's scale is not zero).
    virtual bool IsBoardShown() const = 0;
    // Tells the player every room is cleared (the cat manual's notice).
    virtual void ShowClearAllTip() = 0;
};

}  // namespace Game::Logics::Global
