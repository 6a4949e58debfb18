/*
 * Builds every item in the same order: an inactive object under the parent, its pictures and
 * components, the links between them, then SetActive(true), so that whatever runs at waking finds
 * the fields filled. Clone picks the kind by class name; the overload with a level builds through
 * the plain one and then changes the level. The bubble isn't built asleep: it is a set of plain
 * images hung on an existing item.
 */
#include "gameplay/board/ItemFactory.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/BoardLook.h"
#include "gameplay/board/GameBlockUpgradeableItem.h"
#include "gameplay/board/GameFog.h"
#include "gameplay/board/GameItemClasses.h"
#include "gameplay/board/ItemBuiltListener.h"
#include "global/Context.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

// A child at the parent's centre, inactive so that its components wake only once set up.
engine::GameObject& Dormant(engine::GameObject& parent, const std::string& name, float size) {
    engine::GameObject& o = parent.AddChild(name);
    // Must come before the components are added; each caller switches the object on again as its
    // last step.
    o.SetActive(false);
    o.rect.size = {size, size};
    return o;
}

}  // namespace

GameBlockItem& ItemFactory::Clone(const ItemTemplate& tmpl, engine::GameObject& parent) {
    // The fog path takes nothing from the template but this class name; its object name, level and
    // config are left unread.
    if (tmpl.className == "GameFog") return CloneFog(parent);
    return CloneItem(tmpl, parent);
}

GameBlockUpgradeableItem& ItemFactory::CloneItem(const ItemTemplate& tmpl,
                                                 engine::GameObject& parent) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::GameObject& o = Dormant(parent, tmpl.name, BoardLook::ItemSize);
    o.transform.localScale = {BoardLook::ItemScale, BoardLook::ItemScale, 1};

    auto& look = o.AddComponent<engine::Image>();
    look.preserveAspect = true;
    look.raycastTarget = false;

    // The level badge in the lower right corner.
    engine::Image& badge =
        engine::ui::Panel(o, "Badge", {36, 36}, {38, -38}, theme.palette.accent, 18);
    badge.raycastTarget = false;
    engine::Image& ring =
        engine::ui::Panel(badge.gameObject(), "Ring", {36, 36}, {}, theme.palette.textLight, 18);
    ring.shape.thickness = 3;
    ring.raycastTarget = false;
    engine::Text& number =
        engine::ui::Label(badge.gameObject(), "Level", "", 24, theme.palette.textLight, {36, 36});
    number.bold = true;
    number.raycastTarget = false;

    auto& skeleton = o.AddComponent<engine::SkeletonAnimation>();
    // Skins are named by the bare level number: a template of level 3 starts with skin "3".
    skeleton.initialSkinName = std::to_string(tmpl.level);
    skeleton.startingAnimation = "Idle";
    skeleton.startingLoop = false;  // one breath, then the item rests still

    auto& item = AddUpgradeableItem(o, tmpl.className);
    // The item keeps the template's address, so the template must outlive it.
    item._template = &tmpl;
    item._config = tmpl.Config;
    item._look = &look;
    item._levelBadge = &number;
    item._badge = &badge.gameObject();
    // Has to stay after the links above and before SetActive: the listener gets an item whose
    // template and badge are set but which hasn't woken. With no listener connected the step is
    // skipped.
    if (auto* listener = Global::Context::Of<ItemBuiltListener>().Get())
        listener->OnItemBuilt(item);
    o.SetActive(true);
    return item;
}

GameBlockUpgradeableItem& ItemFactory::CloneItem(const ItemTemplate& tmpl, int level,
                                                 engine::GameObject& parent) {
    auto& item = CloneItem(tmpl, parent);
    // By now the item has woken and the listener has heard of it, both at the template's level.
    // With a template of level 1 and `level` 4, the object is built with skin "1" and moved to 4
    // only here.
    item.SetLevel(level);
    return item;
}

engine::GameObject& ItemFactory::CloneBubble(const BubbleLook& look, engine::GameObject& parent) {
    engine::Image& film = engine::ui::Panel(parent, GameBlockUpgradeableItem::DuplicateFxName,
                                            {look.size, look.size}, {}, look.fill, 0);
    film.Circle();
    film.raycastTarget = false;
    engine::Image& rim =
        engine::ui::Panel(film.gameObject(), "Rim", {look.size, look.size}, {}, look.rim, 0);
    rim.Circle();
    rim.shape.thickness = look.rimWidth;
    rim.raycastTarget = false;
    // A bubble of size 100 has its shine 28 to the left of the centre and 28 above it; as a share
    // of the size, the offset keeps its relative place on bubbles of other sizes.
    float at = look.size * 0.28f;
    engine::Image& shine =
        engine::ui::Panel(film.gameObject(), "Shine", {look.shineSize, look.shineSize * 0.7f},
                          {-at, at}, look.shine, 0);
    shine.Circle();
    shine.raycastTarget = false;
    film.gameObject().SetSiblingIndex(0);  // under the level badge
    return film.gameObject();
}

GameFog& ItemFactory::CloneFog(engine::GameObject& parent) {
    const auto& theme = ZRKit::UI::Theme::Get();
    engine::GameObject& o = Dormant(parent, "GameFog", BoardLook::CellSize);
    auto& cover = o.AddComponent<engine::Image>();
    cover.RoundedRect(theme.radius.medium);
    cover.color = theme.palette.fog;
    cover.raycastTarget = false;
    engine::Image& edge = engine::ui::Panel(o, "Edge", {BoardLook::CellSize, BoardLook::CellSize},
                                            {}, theme.palette.fogEdge, theme.radius.medium);
    edge.shape.thickness = 2;
    edge.raycastTarget = false;
    engine::Image& cloud = engine::ui::Emoji(o, "Cloud", "☁️", 52, {0, 2});
    cloud.color.a = 0.85f;

    auto& skeleton = o.AddComponent<engine::SkeletonAnimation>();
    skeleton.startingAnimation = GameFog::AnimSetFullFog;
    skeleton.applyToTransform = false;

    auto& fog = o.AddComponent<GameFog>();
    // The fog is handed the cover and the cloud, not the edge, and has both before SetActive wakes
    // it.
    fog._cover = &cover;
    fog._flake = &cloud.gameObject();
    o.SetActive(true);
    return fog;
}

}  // namespace Game::Logics::Gameplay
