/*
 * Keeps a button on the hall that shows how many of today's orders are done. The builder puts the
 * component on the panel and the visible button below it, so hiding the button leaves the
 * component in place to show it again. Start subscribes to the orders' change event and refreshes
 * once; from then on each change runs the same refresh, which reads the stored orders anew. A tap
 * opens the to-do list.
 */
#include "hall/HallDailyOrderBoard.h"

#include <string>

#include "database/DB.h"
#include "database/orders/DailyOrderDbo.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "global/CommonBuild.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Hall {
namespace {

namespace ui = engine::ui;

constexpr engine::Vec2 BoardSize{300, 72};
constexpr engine::Vec2 BoardAt{-195, 500};  // mirrors the settings gear

}  // namespace

void HallDailyOrderBoard::Start() {
    if (Gameplay::GameDailyOrders* orders = Gameplay::GameDailyOrders::current().Get()) {
        // The listener belongs to the orders and may be called after this component is gone, so it
        // tests the reference first.
        engine::Ref<HallDailyOrderBoard> self(this);
        orders->onChanged.AddListener([self] {
            if (self) self->Refresh();
        });
    }
    Refresh();
}

void HallDailyOrderBoard::Refresh() {
    Gameplay::GameDailyOrders* orders = Gameplay::GameDailyOrders::current().Get();
    const bool on = orders && orders->active();
    if (engine::GameObject* board = _board.Get()) board->SetActive(on);
    // While the orders are off the count keeps its last text, which is hidden with the button.
    if (!on) return;
    const auto& today = Database::DB::dailyOrderDbo().orders;
    int done = 0;
    // Three orders with one completed give "1/3".
    for (const auto& order : today)
        done += order.isCompleted ? 1 : 0;
    if (engine::Text* count = _textCount.Get())
        engine::LocalizedText::Attach(
            *count, CountFormat,
            {{"count", std::to_string(done) + "/" + std::to_string(today.size())}});
}

void HallDailyOrderBoard::OnOpen() {
    if (auto* todo = Gameplay::GameQuestTodoList::current().Get()) todo->Show();
}

HallDailyOrderBoard& BuildHallDailyOrderBoard(engine::GameObject& panel) {
    engine::Button& button =
        Global::BuildButton(panel, "BtnDailyOrders", "", BoardSize, BoardAt, Global::GreenButton());
    engine::GameObject& face = button.gameObject();
    const float icon = BoardSize.y * 0.6f;
    ui::Emoji(face, "Icon", "📜", icon, {-BoardSize.x / 2 + BoardSize.y * 0.55f, 2}).raycastTarget =
        false;
    engine::GameObject* label = face.Find("Label");
    // The icon is 72 * 0.6 = 43.2 wide, so the label moves about 24 to the right to make room for
    // it.
    if (label) label->transform.localPosition.x = icon * 0.55f;
    face.AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    auto& board = panel.AddComponent<HallDailyOrderBoard>();
    board._board = face.parent();
    if (label) board._textCount = label->GetComponent<engine::Text>();
    engine::Ref<HallDailyOrderBoard> self(board);
    button.onClick.AddListener([self] {
        if (self) self->OnOpen();
    });
    board._board->SetActive(false);
    return board;
}

}  // namespace Game::Logics::Hall
