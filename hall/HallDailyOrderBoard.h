// The daily orders' board on the hall, at the room's top-left corner: shown once every room is
// done, it reads "每日订单 1/3" (orders handed in today of today's) and opens the to-do list.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Hall {

class HallDailyOrderBoard : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* CountFormat = "orders.hall.board";  // "每日订单 {count}"

    engine::Ref<engine::GameObject> _board;  // the button, shown while the orders are on
    engine::Ref<engine::Text> _textCount;

    // Shows or hides the board and sets its count.
    void Refresh();
    // The board's button: the to-do list.
    void OnOpen();

    void Start() override;
};

// The board under the hall's buttons panel, hidden until the orders are on.
HallDailyOrderBoard& BuildHallDailyOrderBoard(engine::GameObject& panel);

}  // namespace Game::Logics::Hall
