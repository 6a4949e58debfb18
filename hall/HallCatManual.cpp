/*
 * Builds the cat manual, its detail popup and the all-clear notice in code, then shows and closes
 * them. A tapped cell finds the detail through a global Context port rather than a direct link, so
 * the ports have to be connected before the popups can be reached that way. Whether a cat is found
 * is read again at each Show. Cells and detail keep plain pointers to role configurations, which
 * therefore have to outlive them.
 */
#include "hall/HallCatManual.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/CatFigure.h"
#include "gameplay/map/GameCharacterManager.h"
#include "global/CommonBuild.h"
#include "global/Context.h"
#include "hall/HallCatManualCell.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIPopupAnim.h"
#include "kit/widgets/ZRButton.h"

namespace Game::Logics::Hall {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

constexpr int Columns = 3;
constexpr Vec2 CellSize{176, 210};
constexpr float CellGap = 18;
// Three columns of 176 + 18 plus 70 make a width of 652; four rows of 210 + 18 plus 150 make a
// height of 1062. The 4 is the row count of twelve slots in three columns and has to follow if
// either number changes.
constexpr Vec2 ManualSize{Columns * (CellSize.x + CellGap) + 70, 4 * (CellSize.y + CellGap) + 150};
constexpr Vec2 DetailSize{540, 620};

// Null both when the port yields no object and when that object carries no T, so callers have one
// case to test.
template <class T>
T* FromContext(const ZRKit::Port<GameObject>& holder) {
    GameObject* o = holder.Get();
    return o ? o->GetComponent<T>() : nullptr;
}

HallCatManualCell& BuildCell(GameObject& list, int index) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    int col = index % Columns, row = index / Columns;
    // Centres the grid on the list: columns lie at x -194, 0 and 194, rows at y 342, 114, -114 and
    // -342. Index 4, for example, is column 1, row 1, at (0, 114). The 1.5 is half of four rows
    // less one, so it depends on the row count just as ManualSize does.
    Vec2 at{(static_cast<float>(col) - (Columns - 1) * 0.5f) * (CellSize.x + CellGap),
            (1.5f - static_cast<float>(row)) * (CellSize.y + CellGap)};
    engine::Image& bg = ui::Panel(list, "Cell" + std::to_string(index), CellSize, at, p.panelAlt,
                                  theme.radius.medium);
    bg.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    auto& button = bg.gameObject().AddComponent<engine::Button>();
    GameObject& figure = Gameplay::BuildCatFigure(bg.gameObject(), "Display", {}, 130);
    figure.transform.localPosition = {0, 24, 0};
    engine::Text& name =
        ui::Label(bg.gameObject(), "Name", "", 24, p.textLight, {CellSize.x - 10, 40});
    name.transform().localPosition = {0, -70, 0};
    name.bold = true;
    name.wrap = false;
    name.outline = 3;
    name.raycastTarget = false;
    auto& cell = bg.gameObject().AddComponent<HallCatManualCell>();
    // HallCatManualCell::Init dereferences these three without a test, so they have to be set
    // before Build calls it.
    cell._imgBg = &bg;
    cell._imgDisplay = &figure;
    cell._textName = &name;
    cell._bgSprites[0] = {1.0f, 0.9f, 0.78f, 1};   // a warm card for a cat
    cell._bgSprites[1] = {0.86f, 0.85f, 0.9f, 1};  // cool grey for a free slot
    // The click handler holds a Ref and tests it, so a click arriving after the cell is gone does
    // nothing.
    engine::Ref<HallCatManualCell> self(cell);
    button.onClick.AddListener([self] {
        if (self) self->OnLockAt();
    });
    return cell;
}

HallCatDetail& BuildDetail(GameObject& popupRoot) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "HallCatDetail", {.size = DetailSize});
    GameObject& figure = Gameplay::BuildCatFigure(*w.panel, "Display", {}, 200);
    figure.transform.localPosition = {0, 150, 0};
    // Left empty because one popup serves all cats; Show attaches the text of the cat at hand.
    engine::Text& desc = ui::Label(*w.panel, "Desc", "", static_cast<float>(theme.font.body),
                                   p.textDark, {DetailSize.x - 90, 150});
    desc.transform().localPosition = {0, -45, 0};
    desc.raycastTarget = false;
    engine::Button& go = ui::TextButton(*w.panel, "BtnLockAt", "", {280, 88}, {0, -210}, p.accent);
    Global::LocalizeLabel(go, "cats.manual.goTo");
    go.gameObject().AddComponent<ZRKit::ZRButton>()._isOpenClickAnim = true;
    // Placed on the frame's root: Find looks for the component on the object held by the Context
    // port, so that port has to hold this root.
    auto& detail = w.root->AddComponent<HallCatDetail>();
    detail._window = w;
    detail._textDesc = &desc;
    detail._figure = &figure;
    engine::Ref<HallCatDetail> self(detail);
    go.onClick.AddListener([self] {
        if (self) self->OnLockAt();
    });
    w.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    return detail;
}

HallClearAllTip& BuildClearAllTip(GameObject& popupRoot) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "HallClearAllTip", {.size = engine::Vec2{520, 460}});
    engine::LocalizedText::Attach(*w.title, "cats.clearAll.title");
    ui::Emoji(*w.panel, "Icon", "🏆", 130, {0, 80});
    engine::Text& body =
        ui::Label(*w.panel, "Body", "", static_cast<float>(theme.font.body), p.textDark, {430, 80});
    engine::LocalizedText::Attach(body, "cats.clearAll.body");
    body.transform().localPosition = {0, -40, 0};
    body.raycastTarget = false;
    engine::Button& ok = ui::TextButton(*w.panel, "BtnOk", "", {240, 84}, {0, -140}, p.accent);
    Global::LocalizeLabel(ok, "cats.clearAll.ok");
    auto& tip = w.root->AddComponent<HallClearAllTip>();
    tip._window = w;
    engine::Ref<HallClearAllTip> self(tip);
    // The OK button and the frame's close button do the same thing.
    for (engine::Button* b : {&ok, w.close.Get()})
        b->onClick.AddListener([self] {
            if (self) self->OnClose();
        });
    return tip;
}

}  // namespace

HallCatManual& HallCatManual::Build(GameObject& popupRoot, const Gameplay::GameRoles& roles) {
    Global::PopupFrame w =
        Global::BuildPopupFrame(popupRoot, "HallCatManual", {.size = ManualSize});
    engine::LocalizedText::Attach(*w.title, "hall.screen.catManual");
    GameObject& list =
        ui::Element(*w.panel, "List", {ManualSize.x - 60, ManualSize.y - 120}, {0, -14});
    auto& manual = w.root->AddComponent<HallCatManual>();
    manual._window = w;
    manual._list = &list;
    // Twelve slots whatever the number of roles: the first twelve cats, then placeholders.
    for (int i = 0; i < SlotCount; ++i) {
        HallCatManualCell& cell = BuildCell(list, i);
        // With 5 roles, slots 5 to 11 get null and show as locked; with 14, the last two roles get
        // no slot. The cell keeps the raw pointer, and ownership stays with roles.
        cell.Init(static_cast<std::size_t>(i) < roles.roles.size()
                      ? roles.roles[static_cast<std::size_t>(i)].get()
                      : nullptr);
        manual._cells.emplace_back(&cell);
    }
    engine::Ref<HallCatManual> self(manual);
    w.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    manual.detail = BuildDetail(popupRoot);
    manual.clearAllTip = BuildClearAllTip(popupRoot);
    return manual;
}

HallCatManual* HallCatManual::Find() {
    return FromContext<HallCatManual>(Global::Context::catManual());
}
HallCatDetail* HallCatDetail::Find() {
    return FromContext<HallCatDetail>(Global::Context::catDetail());
}
HallClearAllTip* HallClearAllTip::Find() {
    return FromContext<HallClearAllTip>(Global::Context::clearAllTip());
}

// Repeats Init on each slot with the configuration it already holds, so the cats keep the slots
// given in Build and only their look is brought up to date.
void HallCatManual::Show() {
    // The cats found since the manual was last open show as themselves.
    for (const auto& cell : _cells)
        if (HallCatManualCell* c = cell.Get()) c->Init(c->config);
    _window.Open();
}

void HallCatManual::OnClose() {
    _window.Close();
}

// Null for an index past the end as well as for a cell that no longer exists.
HallCatManualCell* HallCatManual::Cell(std::size_t i) const {
    return i < _cells.size() ? _cells[i].Get() : nullptr;
}

void HallCatDetail::Show(const Gameplay::GameRoleConfig& conf) {
    // Kept by address for OnLockAt, which may run long after this call returns.
    config = &conf;
    engine::LocalizedText::Attach(*_window.title, conf.fullName);
    engine::LocalizedText::Attach(*_textDesc, conf.desc);
    if (GameObject* figure = _figure.Get()) {
        Gameplay::SetCatFigure(*figure, conf.animalDisplay);
        const bool found = HallCatManualCell::IsFound(conf);
        // The same figure is used for cat after cat, and ShowSilhouette switches the accessory
        // off, so it has to be set both ways here.
        if (GameObject* accessory = figure->Find("Accessory")) accessory->SetActive(found);
        // Comes after SetCatFigure, so that the dark colours are the last ones applied.
        if (!found) HallCatManualCell::ShowSilhouette(*figure);
    }
    _window.Open();
}

void HallCatDetail::OnClose() {
    _window.Close();
}

// Goes round _window.Close() because the camera may move only once the popup has gone: the steps
// of closing are done here by hand, with the jump at their end.
void HallCatDetail::OnLockAt() {
    // As shown is cleared below before the hide animation starts, a second tap during the
    // animation stops here and cannot queue another jump.
    if (!_window.shown) return;
    if (HallCatManual* manual = HallCatManual::Find()) manual->OnClose();
    _window.shown = false;
    // Copied now, so that a later Show for another cat does not change where this jump goes.
    const Gameplay::GameRoleConfig* target = config;
    // Runs when the hiding is over. If the popup has been opened again by then, the jump is
    // dropped, as it would otherwise switch off a popup in use. The root and the detail are held
    // as Refs because either may be gone by that time.
    auto jump = [target, alive = _window.root, self = engine::Ref<HallCatDetail>(this)] {
        if (self && self->_window.shown) return;  // opened again meanwhile
        if (alive) alive->SetActive(false);
        Gameplay::GameCharacterManager::LockAt(target);
    };
    // Without an animation there is nothing to wait for, and the jump follows at once.
    auto* anim = _window.panel ? _window.panel->GetComponent<ZRKit::UI::UIPopupAnim>() : nullptr;
    if (anim)
        anim->Hide(ZRKit::UI::UIPopupAnim::HideSeconds).OnCompleted(jump);
    else
        jump();
}

}  // namespace Game::Logics::Hall
