// The look of the quest strip above the board: a clipped row of small cards, each a rounded
// card with the quest's items in little cells and a pill button with its title; an empty
// place shows a faint scroll.
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/bag/GameItemQueue.h"
#include "gameplay/map/GameQuestThumbnail.h"
#include "global/Context.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// From the board's centre: the gap above the grid, level with the item queue's button on its
// left and short of the hall's back button on the right (three cards in view, the rest scroll).
constexpr Vec2 StripSize{396, 84};
constexpr Vec2 StripAt{-35, GameItemQueue::Position.y};
constexpr Vec2 CardSize{124, 80};

}  // namespace

GameQuestThumbnailCell& BuildThumbnailCard(GameObject& content, int index) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    const auto& atlas = Global::Context::uiAtlas();
    float x = -content.rect.size.x * 0.5f + ThumbnailCardPitch * (static_cast<float>(index) + 0.5f);
    GameObject& card = ui::Element(content, "Card" + std::to_string(index), CardSize, {x, 0});
    auto& bg = card.AddComponent<engine::Image>();
    bg.sprite = atlas.GetSprite("youxi_popup_1");
    auto& cell = card.AddComponent<GameQuestThumbnailCell>();
    cell._imgBg = bg;

    GameObject& normal = ui::Element(card, "Normal", CardSize);
    cell._normalUI = normal;
    cell._itemContent = ui::Element(normal, "Items", {CardSize.x, 44}, {0, 12});
    auto& button = ui::Panel(normal, "Button", {100, 26}, {0, -24}, engine::Color::White(), 13);
    button.sprite = atlas.GetSprite("youxi_btn_xingdong");  // a tap on it is the card's
    cell._btnDisplay = button;
    auto& title = ui::Label(button.gameObject(), "Title", "",
                            static_cast<float>(theme.font.caption), p.textLight, {100, 26});
    engine::LocalizedText::Attach(title, GameQuestThumbnailCell::ActTitle);
    title.bold = true;
    title.outline = 2;
    title.raycastTarget = false;
    cell._textBtnTitle = title;

    GameObject& empty = ui::Element(card, "Empty", CardSize);
    auto& faint = ui::Emoji(empty, "Scroll", "📜", 40);
    faint.color = {1, 1, 1, 0.35f};
    cell._emptyUI = empty;
    empty.SetActive(false);

    engine::Ref<GameQuestThumbnailCell> self(cell);
    card.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->OnShow();
    });
    return cell;
}

GameQuestThumbnail& BuildQuestThumbnail(GameObject& board) {
    GameObject& strip = ui::Element(board, "QuestThumbnail", StripSize, StripAt);
    auto& hit = strip.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();  // the strip's drags scroll it
    GameObject& content = ui::Element(strip, "Content", {StripSize.x, CardSize.y});
    content.rect.pivot = {0, 0.5f};
    content.rect.anchorMin = content.rect.anchorMax = {0, 0.5f};
    content.transform.localPosition = {};
    auto& scroll = strip.AddComponent<engine::ScrollList>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.movementType = engine::ScrollMovement::Clamped;
    auto& logic = strip.AddComponent<GameQuestThumbnail>();
    logic._questContent = content;
    logic._scroll = scroll;
    return logic;
}

}  // namespace Game::Logics::Gameplay
