// The look of the daily orders in the to-do list: a row like a quest's (the title, the items
// with their level and count) with the rewards and a button at its right; and above them a
// notice with a trophy that says every room is done and more rooms are coming.
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameDailyOrderCell.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "global/CommonBuild.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Positions below are measured from the row's centre, so half of RowSize is the distance to an
// edge: x runs from -280 to 280 and y from -82 to 82.
constexpr Vec2 RowSize{560, 164};
// The pitch is the row's height of 164 plus a gap of 12, so a change of RowSize.y needs the same
// change here or the rows overlap.
constexpr float RowPitch = 176;
constexpr Vec2 ButtonSize{150, 70};

// Rows are stacked down from the content's top edge, each centred in its pitch. In a content 1000
// high, index 0 sits at 500 - 88 = 412 and index 1 at 236. The height is read once, so the content
// must have its final size before rows are built.
float RowY(const GameObject& content, int index) {
    return content.rect.size.y * 0.5f - RowPitch * (static_cast<float>(index) + 0.5f);
}

}  // namespace

// `row` picks the slot in the column while `order` goes only into the object's name. The texts
// start empty, and nothing here tells the cell which order it stands for.
GameDailyOrderCell& BuildDailyOrderRow(GameObject& content, int row, int order) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    auto& bg = ui::Panel(content, "Order" + std::to_string(order), RowSize, {0, RowY(content, row)},
                         p.panelAlt, theme.radius.medium);
    GameObject& cellRow = bg.gameObject();
    auto& cell = cellRow.AddComponent<GameDailyOrderCell>();
    auto& title = ui::Label(cellRow, "Title", "", static_cast<float>(theme.font.body), p.textDark,
                            {260, 34}, {-RowSize.x * 0.5f + 150, RowSize.y * 0.5f - 24});
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.raycastTarget = false;
    cell._textTitle = title;
    auto& rewards =
        ui::Label(cellRow, "Rewards", "", static_cast<float>(theme.font.caption), p.textDark,
                  {250, 34}, {RowSize.x * 0.5f - 140, RowSize.y * 0.5f - 24});
    rewards.alignment = engine::TextAnchor::MiddleRight;
    rewards.raycastTarget = false;
    cell._textRewards = rewards;
    cell._entries = cellRow;
    engine::Button& button = Global::BuildButton(cellRow, "BtnHandIn", "", ButtonSize,
                                                 {RowSize.x * 0.5f - ButtonSize.x * 0.5f - 16, -20},
                                                 Global::GreenButton());
    // The cell gets three handles on one button: the parent object that wraps it, the image of its
    // face and the text of its label. The label is used without a null check, so BuildButton must
    // keep naming that child "Label".
    cell._btn = button.gameObject().parent();
    cell._btnFace = button.gameObject().GetComponent<engine::Image>();
    cell._btnTitle = button.gameObject().Find("Label")->GetComponent<engine::Text>();
    // The click handler keeps a Ref and tests it, so a click that arrives after the cell is gone
    // does nothing.
    engine::Ref<GameDailyOrderCell> self(cell);
    button.onClick.AddListener([self] {
        if (self) self->OnButton();
    });
    return cell;
}

// The notice has the size and pitch of an order row and counts its slot the same way, so it and
// the orders must be given different indices.
GameObject& BuildDailyOrdersNotice(GameObject& content, int index) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    auto& bg = ui::Panel(content, "Notice", RowSize, {0, RowY(content, index)}, p.panel,
                         theme.radius.medium);
    bg.raycastTarget = false;
    GameObject& row = bg.gameObject();
    // The trophy is centred at x = -210 and reaches to about -168; the texts, 420 wide around x =
    // 50, begin at -160, just clear of it.
    ui::Emoji(row, "Trophy", "🏆", 84, {-RowSize.x * 0.5f + 70, 0});
    auto& title = ui::Label(row, "Title", "", static_cast<float>(theme.font.body) + 2, p.accentDark,
                            {420, 40}, {50, 36});
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.raycastTarget = false;
    engine::LocalizedText::Attach(title, "orders.notice.title");
    auto& body = ui::Label(row, "Body", "", static_cast<float>(theme.font.caption), p.textDark,
                           {420, 80}, {50, -22});
    body.alignment = engine::TextAnchor::MiddleLeft;
    body.lineSpacing = 1.1f;
    body.raycastTarget = false;
    engine::LocalizedText::Attach(body, "orders.notice.body");
    return row;
}

}  // namespace Game::Logics::Gameplay
