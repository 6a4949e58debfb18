/*
 * Builds the bag popup once and refills its slot grid from the saved inventory whenever it is
 * shown or a refresh event arrives. Build makes the frame, the labels and an empty grid holder.
 * Init then replaces all cells, one for each owned slot plus a buy slot while the bag can still
 * grow, and passes their count to Layout, which sizes the window and places everything. The cells
 * stay in slot order in _cells, which is what Cell and Layout index.
 */
#include "gameplay/bag/GameInventory.h"

#include <string>
#include <vector>

#include "database/DB.h"
#include "database/bag/GameInventoryDbo.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameInventoryCell.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "global/GuideMarker.h"
#include "global/GuideTargetKeys.h"
#include "global/PopupFrame.h"
#include "kit/event/EventManager.h"
#include "kit/event/GameEvent.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
using Database::DB;
using engine::Vec2;
using namespace BagLook;

constexpr float HeaderHeight = 118;  // the ribbon's half and the usage line
constexpr float FooterHeight = 64;   // the hint line

const GameBagConfig* BagConfig() {
    GameContext* context = GameContext::Instance();
    return context ? context->bagConfig : nullptr;
}

GameInventoryCell& BuildSlot(engine::GameObject& parent, GameInventory& popup) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::GameObject& o = ui::Element(parent, "Slot", {SlotSize, SlotSize});
    engine::Image& bg = o.AddComponent<engine::Image>();
    engine::GameObject& place = ui::Element(o, "Place", {SlotSize, SlotSize});

    engine::GameObject& buy = ui::Element(o, "BuyInfo", {SlotSize, SlotSize});
    ui::Label(buy, "Plus", "+", 50, p.textMuted, {SlotSize, 56}, {0, 16}).bold = true;
    engine::Image& coin = ui::Emoji(buy, "Coin", "🪙", 26, {-30, -30});
    coin.raycastTarget = false;
    engine::Text& cost = ui::Label(buy, "Cost", "", static_cast<float>(theme.font.caption) + 2,
                                   p.textDark, {64, 30}, {17, -30});
    cost.bold = true;
    cost.alignment = engine::TextAnchor::MiddleLeft;
    // The whole buy group is made transparent to taps, so that a tap on the plus, the coin or the
    // price lands on the slot itself, which carries the button.
    std::vector<engine::Graphic*> shown;
    buy.GetComponentsInChildren(shown, true);
    for (engine::Graphic* g : shown)
        g->raycastTarget = false;

    // The info button at the top right corner opens the item detail panel.
    engine::Image& info = ui::Panel(o, "BtnInfo", {36, 36},
                                    {SlotSize * 0.5f - 16, SlotSize * 0.5f - 16}, p.diamond, 18);
    info.Circle();
    engine::Text& i = ui::Label(info.gameObject(), "I", "i", 24, p.textLight, {36, 36});
    i.bold = true;
    i.raycastTarget = false;

    auto& cell = o.AddComponent<GameInventoryCell>();
    cell._place = &place;
    cell._buyInfo = &buy;
    cell._textCost = &cost;
    cell._btnInfo = &info.gameObject();
    cell._imgBg = &bg;
    cell._popup = &popup;
    // Init destroys and replaces the cells, so the listeners hold a Ref and test it instead of
    // keeping a plain pointer.
    engine::Ref<GameInventoryCell> self(cell);
    o.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    info.gameObject().AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->OnOpenItemInfo();
    });
    return cell;
}

}  // namespace

GameInventory& GameInventory::Build(engine::GameObject& popupRoot) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    auto& terms = engine::Localization::Get();
    // The height of 520 is provisional: Layout resizes the frame to fit the rows each time Init
    // fills the grid.
    Global::PopupFrame w = Global::BuildPopupFrame(popupRoot, "GameInventory",
                                                   {.size = engine::Vec2{PopupWidth, 520}});
    engine::GameObject& panel = *w.panel;
    if (auto* t = w.title.Get()) engine::LocalizedText::Attach(*t, "bag.title");
    engine::Text& usage = ui::Label(panel, "Usage", "", static_cast<float>(theme.font.body),
                                    p.textMuted, {PopupWidth - 80, 40});
    usage.raycastTarget = false;
    usage.wrap = false;
    engine::Text& hint =
        ui::Label(panel, "Hint", terms.Text("bag.popup.hint"),
                  static_cast<float>(theme.font.caption) + 2, p.textMuted, {PopupWidth - 80, 40});
    hint.raycastTarget = false;
    hint.wrap = false;
    engine::LocalizedText::Attach(hint, "bag.popup.hint");
    engine::GameObject& slots = ui::Element(panel, "Slots", {SlotColumns * SlotPitch, SlotPitch});

    auto& popup = w.root->AddComponent<GameInventory>();
    popup._rect = &slots;
    popup._panel = &panel;
    popup._textUsage = &usage;
    popup._textHint = &hint;
    engine::Ref<GameInventory> self(popup);
    w.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    Global::MarkGuideTarget(w.close->gameObject(), Global::GuideTargetKeys::InventoryClose);
    // Show, OnClose and Layout all work through this member, so it must be set before any of them
    // runs.
    popup._window = w;
    return popup;
}

GameInventory* GameInventory::Find() {
    engine::GameObject* o = Global::Context::inventory().Get();
    return o ? o->GetComponent<GameInventory>() : nullptr;
}

void GameInventory::Awake() {
    // The event's payload is ignored and the grid is rebuilt from the database, whether or not the
    // popup is open.
    ListenEvent(ZRKit::GameEvent::GameplayInventoryRefresh, [this](const std::any&) { Init(); });
}

void GameInventory::OnDestroy() {
    ZRBehavior::OnDestroy();
}

void GameInventory::Show() {
    _window.Open();
    Init();
}

void GameInventory::OnClose() {
    _window.Close();
}

void GameInventory::Init() {
    // The old cells go before the early return below, so without a bag config the popup is left
    // with no cells rather than outdated ones.
    for (auto& cell : _cells)
        if (GameInventoryCell* c = cell.Get()) engine::Destroy(c->gameObject());
    _cells.clear();
    engine::GameObject* rect = _rect.Get();
    const GameBagConfig* bag = BagConfig();
    if (!rect || !bag) return;
    const auto& bagDbo = DB::inventoryDbo();
    const int capacity = bagDbo.capacity;
    const bool limit = bagDbo.IsLimit(*bag);
    // The extra cell is the buy slot, and at the limit the loop ends before reaching it. With
    // capacity 7, 3 items and room to grow there are 8 cells: 0 to 2 hold items, 3 to 6 are empty
    // and 7 is for sale.
    const auto slots = static_cast<std::size_t>(capacity) + (limit ? 0 : 1);
    for (std::size_t i = 0; i < slots; ++i) {
        GameInventoryCell& cell = BuildSlot(*rect, *this);
        cell.gameObject().name = "Slot" + std::to_string(i);
        GameInventoryCellData data;
        if (i == static_cast<std::size_t>(capacity))
            data.isBuy = true;
        else if (i < bagDbo.itemConfigs.size())
            data.itemDbo = bagDbo.itemConfigs[i];
        cell.Init(data);
        _cells.emplace_back(&cell);
    }
    if (engine::Text* usage = _textUsage.Get()) {
        std::string used = std::to_string(bagDbo.itemConfigs.size());
        std::string cap = std::to_string(capacity);
        engine::LocalizedText::Attach(*usage, "bag.popup.usage",
                                      {{"used", used}, {"capacity", cap}});
    }
    // Comes last because Layout positions the cells it finds in _cells.
    Layout(slots);
}

void GameInventory::Layout(std::size_t slots) {
    engine::GameObject* rect = _rect.Get();
    if (!rect) return;
    // Integer division rounded up: 8 slots give (8 + 4) / 5 = 2 rows, 11 give 3. Two rows make a
    // grid 248 high and a window of 118 + 248 + 64 = 430.
    const std::size_t rows = (slots + SlotColumns - 1) / SlotColumns;
    const float gridHeight = static_cast<float>(rows) * SlotPitch;
    const float height = HeaderHeight + gridHeight + FooterHeight;
    Global::ResizePopupFrame(_window, height);
    const float top = height * 0.5f;
    if (engine::Text* usage = _textUsage.Get())
        usage->gameObject().transform.localPosition = {0, top - 76, 0};
    rect->rect.size.y = gridHeight;
    // Positions are measured from the window's centre with y up. For a height of 430, top is 215
    // and the grid's centre lies at 215 - 118 - 124 = -27, so its lower edge at -151 leaves
    // exactly the footer's 64.
    rect->transform.localPosition = {0, top - HeaderHeight - gridHeight * 0.5f, 0};
    if (engine::Text* hint = _textHint.Get())
        hint->gameObject().transform.localPosition = {0, -top + FooterHeight * 0.5f + 6, 0};
    // Centre of the first column: -310 + 62 = -248, which puts the five columns at -248, -124, 0,
    // 124 and 248.
    const float left = -SlotColumns * SlotPitch * 0.5f + SlotPitch * 0.5f;
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (GameInventoryCell* c = _cells[i].Get()) {
            float x = left + SlotPitch * static_cast<float>(i % SlotColumns);
            // The division i / SlotColumns must stay an integer one, as it gives the row. In a
            // two-row grid slot 7 is column 2, row 1, so x is 0 and y is 124 - 124 * 1.5 = -62.
            float y = gridHeight * 0.5f - SlotPitch * (static_cast<float>(i / SlotColumns) + 0.5f);
            c->gameObject().transform.localPosition = {x, y, 0};
        }
}

// Null past the end, which BagReport relies on to finish its loop, and also for a cell that no
// longer exists.
GameInventoryCell* GameInventory::Cell(std::size_t i) const {
    return i < _cells.size() ? _cells[i].Get() : nullptr;
}

}  // namespace Game::Logics::Gameplay
