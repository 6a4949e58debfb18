// The look of the to-do list: a tall cream window with a ribbon title, a scrolling column of
// rows (the quest's title and its items with their level and count) and a close button.
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/GameQuestTodoList.h"
#include "gameplay/map/QuestPopupLook.h"
#include "global/LocalizationMaster.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 WindowSize{620, 940};
// Shifted 20 down in the window, the list spans 370 to -410 of a half height of 470, which leaves
// 100 at the top for the ribbon and 60 at the bottom.
constexpr Vec2 ListSize{560, 780};
constexpr Vec2 RowSize{560, 164};
// Row height plus a gap of 12.
constexpr float RowPitch = 176;
constexpr Vec2 EntrySize{120, 104};

}  // namespace

// Entries run from left to right: index 0 is centred at -280 + 80 = -200, so its left edge lies 20
// inside the row, and the step of 128 leaves 8 between entries 120 wide.
GameObject& BuildTodoEntry(GameObject& row, int index) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    GameObject& entry =
        ui::Element(row, "Entry" + std::to_string(index), EntrySize,
                    {-RowSize.x * 0.5f + 80 + static_cast<float>(index) * 128, -24});
    ui::Panel(entry, "Bg", EntrySize, {}, p.panel, theme.radius.medium).raycastTarget = false;
    ui::Element(entry, "ItemPlace", {64, 64}, {0, 12});
    auto& level = ui::Label(entry, "Text_Level", "", static_cast<float>(theme.font.caption),
                            p.textMuted, {EntrySize.x, 24}, {0, -28});
    level.raycastTarget = false;
    auto& num = ui::Label(entry, "Text_Num", "", static_cast<float>(theme.font.caption), p.textDark,
                          {60, 24}, {EntrySize.x * 0.5f - 26, EntrySize.y * 0.5f - 14});
    num.bold = true;
    num.raycastTarget = false;
    // Unlike the rest of the entry, the disc keeps its raycast, so a tap on it goes to its own
    // button instead of the row's.
    auto& info = ui::Panel(entry, "Button_Info", {30, 30},
                           {-EntrySize.x * 0.5f + 16, EntrySize.y * 0.5f - 16}, p.accent);
    info.Circle();
    ui::Label(info.gameObject(), "Label", "i", static_cast<float>(theme.font.caption), p.textLight,
              {30, 30})
        .raycastTarget = false;
    info.gameObject().AddComponent<engine::Button>();
    // Built hidden, so whoever fills the entry also has to activate it.
    entry.SetActive(false);
    return entry;
}

GameQuestTodoCell& BuildTodoRow(GameObject& content, int index) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    // Counted down from the content's centre, so the content needs its height before rows are
    // built. At 8 pitches (1408) row 0 sits at 704 - 88 = 616 and row 1 at 440; a later change of
    // height does not move rows already placed.
    float y = content.rect.size.y * 0.5f - RowPitch * (static_cast<float>(index) + 0.5f);
    auto& bg = ui::Panel(content, "Row" + std::to_string(index), RowSize, {0, y}, p.panelAlt,
                         theme.radius.medium);
    GameObject& row = bg.gameObject();
    auto& cell = row.AddComponent<GameQuestTodoCell>();
    auto& title = ui::Label(row, "Title", "", static_cast<float>(theme.font.body), p.textDark,
                            {RowSize.x - 40, 34}, {0, RowSize.y * 0.5f - 24});
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.raycastTarget = false;
    cell._textTitle = title;
    cell._item = BuildTodoEntry(row, 0);
    cell._item->name = "Entry";
    ui::Emoji(row, "Go", "👉", 44, {RowSize.x * 0.5f - 40, -20});
    // The listener holds a Ref and tests it, so a click that comes after the cell is gone does
    // nothing.
    engine::Ref<GameQuestTodoCell> self(cell);
    row.AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->OnShow();
    });
    return cell;
}

GameQuestTodoList& BuildQuestTodoList(GameObject& parent) {
    Global::PopupFrame frame =
        Global::BuildPopupFrame(parent, "QuestTodoList", QuestPopupLook(WindowSize, 10, {340, 80}));
    auto& list = frame.root->AddComponent<GameQuestTodoList>();
    GameObject& panel = *frame.panel;
    list._popupAnim = panel.GetComponent<ZRKit::UI::UIPopupAnim>();
    engine::LocalizedText::Attach(*frame.title, "quest.todo.title");

    GameObject& viewport = ui::Element(panel, "List", ListSize, {0, -20});
    // The invisible image gives the viewport a surface to hit, so a drag that starts in the gap
    // between two rows still scrolls.
    viewport.AddComponent<engine::Image>().color = engine::Color::Clear();
    // Room for eight rows, 1408 high against a viewport of 780.
    GameObject& content = ui::Element(viewport, "Content", {ListSize.x, RowPitch * 8});
    // Pivot and anchors at the top edge hang the content from the top of the viewport: the list
    // opens on its first row, and a change of height moves only the bottom edge.
    content.rect.pivot = {0.5f, 1};
    content.rect.anchorMin = content.rect.anchorMax = {0.5f, 1};
    auto& scroll = viewport.AddComponent<engine::ScrollList>();
    scroll.content = content;
    scroll.movementType = engine::ScrollMovement::Clamped;
    list._content = content;

    engine::Ref<GameQuestTodoList> self(list);
    frame.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    return list;
}

}  // namespace Game::Logics::Gameplay
