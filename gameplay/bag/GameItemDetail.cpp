/*
 * Builds the item detail popup and fills it for one level of one chain. Build makes the frame, the
 * close button and three sections that each point back to the panel. Show then lets each section
 * rebuild its cells through Init and calls Layout, which stacks the sections by the heights those
 * Init calls left behind. A click on a product or source cell leads back into Show on the same
 * panel, so the window is refilled in place.
 */
#include "gameplay/bag/GameItemDetail.h"

#include "config/GameUpgradeableConfig.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/bag/BagLook.h"
#include "gameplay/bag/GameItemDetailContent.h"
#include "gameplay/bag/GameItemDetailContentCell.h"
#include "gameplay/bag/SectionHeading.h"
#include "gameplay/board/GameContext.h"
#include "global/Context.h"
#include "kit/ui/Theme.h"
#include "kit/util/StringEx.h"

namespace Game::Logics::Gameplay {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using namespace BagLook;

constexpr float TopPadding = 70;  // under the ribbon
constexpr float BottomPadding = 34;
constexpr float SectionGap = 14;
constexpr float ListWidth = DetailColumns * DetailPitch.x;

template <class Section>
Section& BuildSection(engine::GameObject& panel, const char* name, GameItemDetail& detail) {
    // The height of 60 plays no part in stacking, since Layout asks Height(), which counts the
    // cells. Children hang down from the section's origin: the heading sits in the middle of the
    // top 50 units and the list starts at -50. That offset must stay equal to HeadingHeight in
    // GameItemDetailContent.cpp, or the measured height and the drawn cells drift apart.
    engine::GameObject& o = ui::Element(panel, name, {ListWidth, 60});
    engine::Text& heading = BuildSectionHeading(o, "Heading", {0, -25}, ListWidth);
    engine::GameObject& list = ui::Element(o, "List", {ListWidth, 0}, {0, -50});
    auto& section = o.AddComponent<Section>();
    section._textDesc = &heading;
    section._list = &list;
    section._panel = &detail;
    return section;
}

}  // namespace

GameItemDetail& GameItemDetail::Build(engine::GameObject& popupRoot) {
    Global::PopupFrame w = Global::BuildPopupFrame(popupRoot, "GameItemDetail",
                                                   {.size = engine::Vec2{DetailWidth, 600}});
    engine::GameObject& panel = *w.panel;
    auto& detail = w.root->AddComponent<GameItemDetail>();
    detail._window = w;
    detail._textTitle = w.title;
    // This section gets no fixed heading here because its Init attaches the chain's category on
    // each Show. The other two headings are attached once, below.
    detail._basicContent = &BuildSection<GameItemDetailBasicContent>(panel, "Basic", detail);
    auto& contain = BuildSection<GameItemDetailContainContent>(panel, "Contain", detail);
    if (auto* t = contain._textDesc.Get()) engine::LocalizedText::Attach(*t, "itemDetail.contain");
    detail._containContent = &contain;
    auto& source = BuildSection<GameItemDetailSourceContent>(panel, "Source", detail);
    if (auto* t = source._textDesc.Get()) engine::LocalizedText::Attach(*t, "itemDetail.source");
    detail._sourceContent = &source;
    engine::Ref<GameItemDetail> self(detail);
    w.close->onClick.AddListener([self] {
        if (self) self->OnClose();
    });
    return detail;
}

GameItemDetailContentCell& GameItemDetailContentCell::Build(engine::GameObject& list,
                                                            GameItemDetail& panel) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    engine::GameObject& o = ui::Element(list, "Cell", DetailPitch);
    // Lifts the square tile to 4 units below the cell's top edge, which leaves the bottom of the
    // cell for the name.
    const float bgY = (DetailPitch.y - DetailCell) * 0.5f - 4;
    engine::Image& bg =
        ui::Panel(o, "Bg", {DetailCell, DetailCell}, {0, bgY}, engine::Color::White());
    engine::GameObject& point = ui::Element(bg.gameObject(), "ItemPoint", {DetailCell, DetailCell});
    engine::Image& lock = ui::Emoji(bg.gameObject(), "Lock", "🔒", 40);
    lock.raycastTarget = false;
    // The centre lies 12 units inside the tile's top right corner and the radius is 14, so the
    // mark sticks out 2 units past both edges. It ignores raycasts, as do the other decorations,
    // so that a tap on it still reaches the button on the tile.
    engine::Image& spawn = ui::Panel(bg.gameObject(), "Spawn", {28, 28},
                                     {DetailCell * 0.5f - 12, DetailCell * 0.5f - 12}, p.good, 14);
    spawn.Circle();
    spawn.raycastTarget = false;
    ui::Emoji(spawn.gameObject(), "Spark", "✨", 18).raycastTarget = false;
    engine::Image& badge =
        ui::Panel(bg.gameObject(), "Index", {30, 30},
                  {-DetailCell * 0.5f + 14, DetailCell * 0.5f - 14}, p.accent, 15);
    badge.Circle();
    badge.raycastTarget = false;
    engine::Text& index = ui::Label(badge.gameObject(), "Text", "", 18, p.textLight, {30, 30});
    index.bold = true;
    index.raycastTarget = false;
    engine::Text& name =
        ui::Label(o, "Name", "", static_cast<float>(theme.font.caption) - 4, p.textDark,
                  {DetailPitch.x - 2, 28}, {0, -DetailPitch.y * 0.5f + 16});
    name.raycastTarget = false;
    // A name wider than its cell is drawn smaller, as the descriptions are, never into the next.
    name.minFontSize = name.fontSize * 0.6f;

    auto& cell = o.AddComponent<GameItemDetailContentCell>();
    cell._imgBg = &bg;
    cell._itemPoint = &point;
    cell._imgLock = &lock.gameObject();
    cell._imgSpawn = &spawn.gameObject();
    cell._textIndex = &index;
    cell._textName = &name;
    cell._panel = &panel;
    // Sections destroy their cells on each refill, so the listener holds a Ref and tests it before
    // use.
    engine::Ref<GameItemDetailContentCell> self(cell);
    bg.gameObject().AddComponent<engine::Button>().onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return cell;
}

void GameItemDetail::Show(int level, const GameUpgradeableConfig& config) {
    // Checked before any member changes, so a bad level leaves the panel as it was, open or
    // closed.
    const GameUpgradeableData* d = config.DataOf(level);
    if (!d) return;  // a level outside the chain has nothing to show
    // Only the address is kept, so the config must outlive its use through config().
    _config = &config;
    _level = level;
    _window.Open();
    if (engine::Text* title = _textTitle.Get()) engine::LocalizedText::Attach(*title, d->name);
    if (auto* basic = _basicContent.Get()) basic->Init(level, config);
    if (auto* contain = _containContent.Get()) contain->Init(config, *d);
    if (auto* source = _sourceContent.Get()) source->Init(config, *d);
    // Must follow the three Init calls: they decide which sections are shown and how many rows
    // each has, and Layout reads both.
    Layout();
}

void GameItemDetail::OnClose() {
    _window.Close();
}

void GameItemDetail::Layout() {
    // The array order is the order on screen, from top to bottom.
    GameItemDetailSection* sections[] = {_basicContent.Get(), _containContent.Get(),
                                         _sourceContent.Get()};
    float height = TopPadding + BottomPadding;
    int shown = 0;
    for (auto* s : sections)
        if (s && s->Height() > 0) {
            height += s->Height();
            ++shown;
        }
    // Gaps lie only between shown sections. Without the test, a count of zero would take one gap
    // off the height.
    if (shown > 1) height += SectionGap * static_cast<float>(shown - 1);
    Global::ResizePopupFrame(_window, height);
    // Positions count from the panel's centre. With two shown sections of 200 and 300 units the
    // height is 104 + 500 + 14 = 618, so the first starts at 309 - 70 = 239 and the second at 239
    // - 214 = 25. The second ends at -275, which is 34 above the lower edge at -309, the bottom
    // padding.
    float y = height * 0.5f - TopPadding;
    for (auto* s : sections)
        if (s && s->Height() > 0) {
            s->gameObject().transform.localPosition = {0, y, 0};
            y -= s->Height() + SectionGap;
        }
}

}  // namespace Game::Logics::Gameplay
