// The look of the bag strip: a recessed band under the board with the bag's picture at its
// left end, the stored items in slot-shaped cells, and a hint while the bag is empty.
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameInventoryItemList.h"
#include "gameplay/bag/GameItemQueueCell.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBoard.h"
#include "global/Context.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace BagLook;

constexpr float ListWidth = StripSize.x - StripIcon - 28;

}  // namespace

GameInventoryItemList& GameInventoryItemList::Build(GameObject& boardObject, GameBoard& board) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    // Centred in the band between the board's panel and the item status bar.
    float y = -boardObject.rect.size.y * 0.5f - BoardLook::StripBand * 0.5f;
    GameObject& root = ui::Element(boardObject, "InventoryItemList", StripSize, {0, y});
    engine::Image& shadow =
        ui::Panel(root, "Shadow", StripSize, theme.shadow.offset, p.shadow, theme.radius.medium);
    shadow.shape.softness = theme.shadow.blur;
    shadow.raycastTarget = false;
    // The band catches releases over the strip (a board item dropped here is stored).
    engine::Image& band = ui::Panel(root, "Band", StripSize, {}, p.panelAlt, theme.radius.medium);
    band.VerticalGradient(p.panelAlt, p.panel);
    engine::Image& rim = ui::Panel(root, "Rim", {StripSize.x - 4, StripSize.y - 4}, {},
                                   p.panelBorder, theme.radius.medium - 2);
    rim.shape.thickness = 3;
    rim.raycastTarget = false;

    const float iconX = -StripSize.x * 0.5f + 12 + StripIcon * 0.5f;
    engine::Image& badge =
        ui::Panel(root, "Icon", {StripIcon, StripIcon}, {iconX, 0}, engine::Color::White(), 0);
    badge.Circle();
    badge.VerticalGradient(p.gold, p.accent);
    badge.raycastTarget = false;
    ui::Emoji(badge.gameObject(), "Bag", "🎒", StripIcon * 0.62f).raycastTarget = false;

    const float listX = iconX + StripIcon * 0.5f + 8 + ListWidth * 0.5f;
    GameObject& list = ui::Element(root, "List", {ListWidth, StripCell}, {listX, 0});
    engine::Text& empty =
        ui::Label(root, "Empty", engine::Localization::Get().Text("bag.strip.empty"),
                  static_cast<float>(theme.font.caption) + 2, p.textMuted, {ListWidth, StripCell},
                  {listX, 0});
    empty.alignment = engine::TextAnchor::MiddleLeft;
    empty.raycastTarget = false;
    engine::LocalizedText::Attach(empty, "bag.strip.empty");

    // The "+" that sells the next slot while the strip is full: a locked slot with the price.
    engine::Image& buyFace =
        ui::Panel(list, "BuySlot", {StripCell, StripCell}, {}, engine::Color::White(), 12);
    buyFace.VerticalGradient(p.gold, p.accent);
    GameObject& buy = buyFace.gameObject();
    engine::Text& plus = ui::Label(buy, "Plus", "+", 30, p.textLight, {StripCell, 30}, {0, 10});
    plus.bold = true;
    plus.raycastTarget = false;
    ui::Emoji(buy, "Coin", "🪙", 16, {-17, -15}).raycastTarget = false;
    engine::Text& cost = ui::Label(buy, "Cost", "", static_cast<float>(theme.font.caption),
                                   p.textLight, {38, 22}, {8, -15});
    cost.bold = true;
    cost.outline = 2;
    cost.outlineColor = p.accentDark;
    cost.raycastTarget = false;
    buy.SetActive(false);

    auto& strip = root.AddComponent<GameInventoryItemList>();
    strip._itemList = &list;
    strip._imgEmpty = &empty.gameObject();
    strip._buySlot = &buy;
    strip._buyCost = &cost;
    buy.AddComponent<engine::Button>().onClick.AddListener(
        [self = engine::Ref<GameInventoryItemList>(&strip)] {
            if (self) self->OnBuySlot();
        });
    strip._board = &board;
    Global::MarkGuideTarget(root, Global::GuideTargetKeys::InventoryItemList);
    return strip;
}

GameItemQueueCell& GameInventoryItemList::BuildCell(GameObject& list,
                                                    GameInventoryItemList& owner) {
    const auto& p = ZRKit::UI::Theme::Get().palette;
    GameObject& o = ui::Element(list, "Cell", {StripCell, StripCell});
    engine::Image& bg = o.AddComponent<engine::Image>();
    bg.SetSprite(Global::Context::uiAtlas().GetSprite(SlotSprite));
    GameObject& place = ui::Element(o, "Place", {StripCell, StripCell});
    // The quest mark: a small tick badge at the top left corner.
    engine::Image& mark =
        ui::Panel(o, "Status", {22, 22}, {-StripCell * 0.5f + 8, StripCell * 0.5f - 8}, p.good, 11);
    mark.Circle();
    mark.raycastTarget = false;
    ui::Label(mark.gameObject(), "Tick", "✓", 16, p.textLight, {22, 22}).raycastTarget = false;
    mark.gameObject().SetActive(false);
    auto& cell = o.AddComponent<GameItemQueueCell>();
    cell._place = &place;
    cell._status = &mark.gameObject();
    cell._list = &owner;
    return cell;
}

}  // namespace Game::Logics::Gameplay
