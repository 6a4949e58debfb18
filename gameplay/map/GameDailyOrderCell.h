// One daily order in the to-do list: its title, the items it asks for with their level and how
// many the player holds, its rewards, and its button: "完成" hands it in when every item is
// held, "去合成" goes to the board, "已完成" once handed in. Built by BuildDailyOrderRow; the
// list's notice row (BuildDailyOrdersNotice) says the rooms are done and more are coming.
#pragma once

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/ZRBehavior.h"

namespace Game::Logics::Gameplay {

class GameDailyOrderCell : public ZRKit::ZRBehavior {
  public:
    static constexpr const char* TitleFormat = "orders.row.title";  // "每日订单 {n}"
    static constexpr const char* HandInTitle = "orders.button.handIn";
    static constexpr const char* GoTitle = "orders.button.go";
    static constexpr const char* DoneTitle = "orders.button.done";
    static constexpr const char* DoneToast = "orders.toast.done";

    engine::Ref<engine::GameObject> _entries;  // where the item entries go
    engine::Ref<engine::Text> _textTitle, _textRewards, _btnTitle;
    engine::Ref<engine::Image> _btnFace;
    engine::Ref<engine::GameObject> _btn;
    std::size_t _index = 0;
    bool _isMet = false, _isCompleted = false;

    // Shows today's order `index` of the record.
    void Init(std::size_t index);
    // The row's button: hand the order in, or go to the board.
    void OnButton();
};

// Row `row` of the list's content, "Order<order>", for today's order `order` (not yet
// initialised).
GameDailyOrderCell& BuildDailyOrderRow(engine::GameObject& content, int row, int order);
// The notice at row `index`: every room is done and more rooms are coming.
engine::GameObject& BuildDailyOrdersNotice(engine::GameObject& content, int index);

}  // namespace Game::Logics::Gameplay
