/*
 * Turns the room definitions and quest graphs into one tree of scene objects, then hands the map
 * manager back. BuildMapScreen loads the data, registers the look clips and goes through the
 * graphs in order, building for each matching room its shell, decorations, spots and cats. Within
 * a spot the GameQuest component is the hub: look, watch point, marker and decorate button are all
 * linked to it, so it has to exist before the last two are built. The view, the manager and the
 * veils come after the rooms, and the root becomes active only at the end.
 */
#include "gameplay/map/MapScreen.h"

#include <memory>
#include <optional>
#include <vector>

#include "config/map/MapRooms.h"
#include "config/quest/GameQuestCategory.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/nav/NavMeshStore.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/board/GameContext.h"
#include "gameplay/map/GameDailyOrders.h"
#include "gameplay/map/GameMapManager.h"
#include "gameplay/map/GameMapObject.h"
#include "gameplay/map/GameMapView.h"
#include "gameplay/map/GameQuest.h"
#include "gameplay/map/GameQuestGroup.h"
#include "gameplay/map/GameQuestStatus.h"
#include "gameplay/map/MapGuideMarkers.h"
#include "gameplay/map/RoomCats.h"
#include "gameplay/map/SpotDecoration.h"
#include "gameplay/map/SpotLook.h"
#include "global/GameClips.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float WallHeight = RoomWallHeight;
constexpr float TrimHeight = 18;
constexpr float MarkerSize = 84;

// Every spot look becomes a clip of its motion, under the look's own name.
void RegisterLooks(const MapRooms& map) {
    // The animation is registered under the look's name and not the motion's, so several looks can
    // share one motion. A look whose motion matches no clip registers nothing.
    auto& library = engine::Engine::Current().Service<engine::AnimationSystem>().library();
    for (const auto& room : map.rooms)
        for (const auto& spot : room.spots)
            for (const auto& [name, look] : spot.looks)
                for (const auto& clip : Global::GameClips())
                    if (clip.name == look.motion) library.Register(name, clip.clip);
}

void BuildRoomShell(GameObject& room, const RoomDef& def, const std::string& titleKey) {
    const auto& theme = ZRKit::UI::Theme::Get();
    // Positions in a room are measured from its centre with y upwards, so the top edge is half the
    // height.
    float top = RoomHeight * 0.5f;
    ui::Panel(room, "Shadow", {RoomWidth + 12, RoomHeight + 12}, {0, -8}, theme.palette.shadow, 36)
        .raycastTarget = false;
    auto& floor = ui::Panel(room, "Floor", {RoomWidth, RoomHeight}, {}, def.floor, 32);
    floor.raycastTarget = false;
    // Planks: thin darker stripes across the floor.
    engine::Color plank = def.trim;
    plank.a = 0.35f;
    for (int i = 1; i < 6; ++i) {
        // The floor below the wall is cut into six equal strips by five stripes: i = 1 lies one
        // sixth of the way down, and i = 6 would fall exactly on the room's bottom edge, so the
        // loop stops before it.
        float y = top - WallHeight - static_cast<float>(i) * (RoomHeight - WallHeight) / 6;
        ui::Panel(room, "Plank" + std::to_string(i), {RoomWidth - 40, 3}, {0, y}, plank)
            .raycastTarget = false;
    }
    // The centre is half a wall height under the top edge, which puts the wall's upper side flush
    // with the room's. The trim is then centred on the wall's lower edge, 9 units above it and 9
    // below.
    auto& wall = ui::Panel(room, "Wall", {RoomWidth, WallHeight}, {0, top - WallHeight * 0.5f},
                           def.wall, 32);
    wall.raycastTarget = false;
    ui::Panel(room, "Trim", {RoomWidth, TrimHeight}, {0, top - WallHeight}, def.trim)
        .raycastTarget = false;
    auto& ribbon =
        ui::Panel(room, "TitleRibbon", {260, 60}, {0, top + 8}, theme.palette.accent, 30);
    ribbon.raycastTarget = false;
    auto& name = ui::Label(ribbon.gameObject(), "Title", "", static_cast<float>(theme.font.heading),
                           theme.palette.textLight, {260, 60});
    engine::LocalizedText::Attach(name, titleKey);  // follows a language switch
    name.bold = true;
    name.outline = 3;
    name.outlineColor = theme.palette.accentDark;
}

void BuildMarker(GameObject& spot, const SpotDef& def, GameQuest& quest) {
    const auto& theme = ZRKit::UI::Theme::Get();
    // Floats just above the spot: for a spot of size 100 the centre is at 50 + 46.2 = 96.2 and the
    // marker's lower edge at 54.2, leaving 4.2 units clear of the spot's box.
    GameObject& marker = ui::Element(spot, "Marker", {MarkerSize, MarkerSize},
                                     {0, def.size * 0.5f + MarkerSize * 0.55f});
    GameObject& status = ui::Element(marker, "Status", {MarkerSize, MarkerSize});
    auto& shadow =
        ui::Panel(status, "Shadow", {MarkerSize, MarkerSize}, {0, -4}, theme.palette.shadow);
    shadow.Circle();
    shadow.raycastTarget = false;
    auto& bubble = ui::Panel(status, "Pointer", {MarkerSize, MarkerSize}, {}, theme.palette.panel);
    bubble.Circle();  // the tap target of the marker
    // A child of the bubble, so it follows the bubble's movement, while the shadow and the icon
    // are siblings and stay independent of it. It takes no pointer hits, which leaves them to the
    // bubble beneath.
    auto& rim =
        ui::Panel(bubble.gameObject(), "Rim", {MarkerSize, MarkerSize}, {}, theme.palette.accent);
    rim.Ring(5);
    rim.raycastTarget = false;
    auto& pointerAnim = bubble.gameObject().AddComponent<engine::SkeletonAnimation>();
    // The icon: the items the quest wants, moved as one by the icon's animation.
    GameObject& icon = ui::Element(status, "Icon", {MarkerSize, MarkerSize});
    auto& iconAnim = icon.AddComponent<engine::SkeletonAnimation>();
    auto& item0 = ui::Emoji(icon, "Item0", "⭐", MarkerSize * 0.62f);
    auto& item1 = ui::Emoji(icon, "Item1", "⭐", MarkerSize * 0.46f);
    item1.gameObject().SetActive(false);
    // The kind's badge on the bubble's upper right.
    auto& badge = ui::Panel(status, "Kind", {34, 34}, {MarkerSize * 0.38f, MarkerSize * 0.38f},
                            theme.palette.panel);
    badge.Circle();
    auto& kindRim = ui::Panel(badge.gameObject(), "Rim", {34, 34}, {}, theme.palette.accent);
    kindRim.Ring(3);
    kindRim.raycastTarget = false;
    auto& kind = ui::Emoji(badge.gameObject(), "Icon", "🧹", 22);
    badge.gameObject().SetActive(false);
    auto& s = status.AddComponent<GameQuestStatus>();
    s._bgSkeletonGraphic = pointerAnim;
    s._skeletonGraphic = iconAnim;
    s._bubble = bubble;
    s._icon = item0;
    s._icon2 = item1;
    s._kindBadge = &badge.gameObject();
    s._kindIcon = kind;
    quest._questStatus = s;
    // The tutorial points at it by its quest, and while that quest can be handed in.
    status.AddComponent<GuideQuestMarker>();
    status.AddComponent<GuideReadyQuestMarker>();
    // Hiding the outer object leaves Status itself switched on but inactive in the hierarchy,
    // which is what GuideQuestMarker::GetKey tests, so a hidden marker offers the tutorial no
    // target.
    marker.SetActive(false);
}

// The decorate button of a finished spot, where its marker stood: a round gold face with a
// brush and the price under it. Hidden until the spot is finished.
void BuildDecoration(GameObject& spot, const SpotDef& def, const std::string& roomId,
                     const MapRooms& map, GameQuest& quest) {
    const auto& theme = ZRKit::UI::Theme::Get();
    const auto& p = theme.palette;
    // A spot without a decoration look gets no button at all, and quest.decoration is left unset,
    // so users of that link have to allow for an empty one.
    std::optional<SpotLookDef> look = def.DecorationLook();
    if (!look) return;
    GameObject& button = ui::Element(spot, "Decorate", {MarkerSize, MarkerSize},
                                     {0, def.size * 0.5f + MarkerSize * 0.55f});
    auto& shadow = ui::Panel(button, "Shadow", {MarkerSize, MarkerSize}, {0, -4}, p.shadow);
    shadow.Circle();
    shadow.raycastTarget = false;
    auto& face = ui::Panel(button, "Face", {MarkerSize, MarkerSize}, {}, p.panel);
    face.Circle();  // the tap target
    auto& rim = ui::Panel(face.gameObject(), "Rim", {MarkerSize, MarkerSize}, {}, p.gold);
    rim.Ring(5);
    rim.raycastTarget = false;
    ui::Emoji(face.gameObject(), "Icon", "🎨", MarkerSize * 0.56f).raycastTarget = false;
    auto& pill =
        ui::Panel(button, "Price", {96, 34}, {0, -MarkerSize * 0.5f - 10}, p.accentDark, 17);
    pill.raycastTarget = false;
    ui::Emoji(pill.gameObject(), "Coin", "🪙", 24, {-28, 0}).raycastTarget = false;
    auto& price = ui::Label(pill.gameObject(), "Text", "", static_cast<float>(theme.font.caption),
                            p.textLight, {60, 34}, {14, 0});
    price.bold = true;
    price.raycastTarget = false;

    auto& decoration = button.AddComponent<SpotDecoration>();
    // The room id is part of the key so that spots of the same name in two rooms stay apart: spot
    // "lamp" in room "attic" gives "attic.lamp".
    decoration.key = roomId + "." + def.name;
    decoration.look = *look;
    decoration.basePrice = map.decorationPrice;
    decoration.priceStep = map.decorationPriceStep;
    decoration.spot = quest;
    // Copied from the quest, so BuildSpot must have set quest.look before it calls this function.
    decoration.spotLook = quest.look;
    decoration.button = button;
    decoration.priceText = price;
    quest.decoration = decoration;
    button.SetActive(false);
}

void BuildSpot(GameObject& objects, const SpotDef& def, const GameQuestCategory& quests,
               const std::string& roomId, const MapRooms& map) {
    GameObject& spot = ui::Element(objects, "Spot_" + def.name, {def.size, def.size},
                                   {def.position.x, def.position.y});
    // Created before the body so that it is drawn behind it, since later siblings lie on top. At
    // one and a half times the spot's size it shows a quarter of that size beyond each side.
    auto& glow = ui::Panel(spot, "Glow", {def.size * 1.5f, def.size * 1.5f}, {},
                           engine::Color{1, 0.9f, 0.45f, 0.45f});
    glow.Circle();
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    auto& body = ui::Emoji(spot, "Body", def.scene.emoji, def.size);
    body.color = def.scene.tint;
    auto& anim = body.gameObject().AddComponent<engine::SkeletonAnimation>();
    auto& overlay =
        ui::Emoji(spot, "Overlay", "💨", def.size * 0.45f, {def.size * 0.35f, def.size * 0.3f});
    overlay.gameObject().SetActive(false);

    auto& look = spot.AddComponent<SpotLook>();
    look.body = body;
    look.overlay = overlay;
    look.glow = glow;
    look.size = def.size;
    look.looks = def.looks;
    // Called after the parts, size and looks are filled in, so the spot starts out in its scene
    // look with everything in place.
    look.Show(def.scene);

    GameObject& watch =
        ui::Element(spot, "WatchPoint", {8, 8}, {def.watchPoint.x, def.watchPoint.y});
    auto& point = watch.AddComponent<GameQuestWatchPoint>();

    auto& quest = spot.AddComponent<GameQuest>();
    quest._skeletonGraphic = anim;
    quest.look = look;
    quest.watchPoint = point;
    // The entries keep the order of the definition. Each one pairs the quest found in the category
    // with the names of the looks for its stages.
    for (const auto& q : def.quests) {
        GameQuestRelatedInfo info;
        info.config = quests.FindQuest(q.quest);
        info.initStatus = q.initStatus;
        info.transitionStatus = q.transitionStatus;
        info.appearStatus = q.appearStatus;
        info.completedStatus = q.completedStatus;
        quest._questRelatedInfos.push_back(std::move(info));
    }
    // Both calls write their result into the quest, and the second also reads quest.look, so they
    // stay below the assignments above.
    BuildMarker(spot, def, quest);
    BuildDecoration(spot, def, roomId, map, quest);
    // The spot object itself carries no image, so the body is named here as the one that stands
    // for it.
    auto& sorting = spot.AddComponent<GameMapObject>();
    sorting._renderer = body;
}

GameObject& BuildVeil(GameObject& room) {
    const auto& theme = ZRKit::UI::Theme::Get();
    auto& veil = ui::Panel(room, "Veil", {RoomWidth, RoomHeight}, {},
                           engine::Color{0.16f, 0.13f, 0.2f, 0.55f}, 32);
    // The panel takes no pointer hits and leaves them to the map's own image underneath.
    veil.raycastTarget = false;
    ui::Emoji(veil.gameObject(), "Lock", "🔒", 110, {0, 40});
    auto& text = ui::Label(veil.gameObject(), "Text", "", static_cast<float>(theme.font.heading),
                           theme.palette.textLight, {RoomWidth - 80, 120}, {0, -70});
    engine::LocalizedText::Attach(text, "map.room.locked");
    text.bold = true;
    text.outline = 3;
    text.outlineColor = engine::Color{0.16f, 0.13f, 0.2f, 1};
    return veil.gameObject();
}

}  // namespace

GameMapManager& BuildMapScreen(GameObject& parent) {
    auto* context = GameContext::Instance();
    // Has to come before questCategory is dereferenced on the next line.
    context->EnsureLoaded();
    const GameQuestCategory& quests = *context->questCategory;
    MapRooms map = MapRooms::Load(quests);
    // Done before any spot is built, so the looks' names are already in the library when the spots
    // start to show them.
    RegisterLooks(map);

    GameObject& root = ui::Stretched(parent, "Map");
    // Kept inactive while the tree is put together and switched on in the last step, so nothing in
    // it is active while its links are still half set.
    root.SetActive(false);
    auto& hit = root.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();  // catches drags, wheel turns and taps on the map
    GameObject& content = ui::Element(root, "Content", {RoomWidth, RoomHeight});
    // Stays empty when there are no roles. It is indexed only under the same condition further
    // down, and the two checks must stay together.
    std::vector<std::shared_ptr<const engine::NavMesh>> meshes;
    if (context->roles)
        meshes = RoomMeshes(map.rooms, {RoomWidth, RoomHeight}, WallHeight,
                            engine::Engine::Current().Service<engine::NavMeshStore>());
    for (std::size_t i = 0; i < quests.graphs.size(); ++i) {
        const GameQuestGraph& graph = *quests.graphs[i];
        // Points into map.rooms, which must therefore not grow or be reordered while the rooms are
        // built. The search does not stop at a match, so of two rooms with the same id the later
        // one is used.
        const RoomDef* def = nullptr;
        for (const auto& r : map.rooms)
            if (r.id == graph.id) def = &r;
        // A graph without a room is skipped but keeps its place: x comes from i, so if the second
        // graph has no room, the third still stands at 2 * 720 = 1440 and a gap is left at 720.
        if (!def) continue;
        GameObject& room = ui::Element(content, "Room_" + graph.id, {RoomWidth, RoomHeight},
                                       {RoomPitch * static_cast<float>(i), 0});
        BuildRoomShell(room, *def, graph.title);
        GameObject& objects = ui::Element(room, "Objects", {RoomWidth, RoomHeight});
        for (const auto& d : def->decorations) {
            auto& e =
                ui::Emoji(objects, "Decoration", d.emoji, d.size, {d.position.x, d.position.y});
            e.gameObject().AddComponent<GameMapObject>();
        }
        for (const auto& spot : def->spots)
            BuildSpot(objects, spot, quests, def->id, map);
        // The meshes follow the order of map.rooms and not that of the graphs, so the index is the
        // room's offset in that vector: a room listed third there takes meshes[2], whatever i is.
        if (context->roles)
            BuildRoomCats(room, objects, *def, *context->roles,
                          meshes[static_cast<std::size_t>(def - map.rooms.data())]);
        room.SetAsLastSibling();
    }
    auto& view = root.AddComponent<GameMapView>();
    view.content = content;
    // The first room is centred on x = 0, so the left limit is half a room plus a margin of 30.
    // The right limit starts from the last room's centre, which for three graphs is 720 * 2 =
    // 1440. Changing how rooms are placed means changing both.
    view.mapMin = {-RoomWidth * 0.5f - 30, -RoomHeight * 0.5f - 60};
    view.mapMax = {RoomPitch * static_cast<float>(quests.graphs.size() - 1) + RoomWidth * 0.5f + 30,
                   RoomHeight * 0.5f + 80};
    auto& manager = root.AddComponent<GameMapManager>();
    manager.mapView = view;
    root.AddComponent<GameDailyOrders>();
    // Veils go on top of each room, after its spots.
    for (std::size_t i = 0; i < quests.graphs.size(); ++i)
        if (GameObject* room = content.Find("Room_" + quests.graphs[i]->id)) {
            // Rooms are found again by the name they were built under, so graphs that were skipped
            // yield null and get no veil. The room id is stored with the veil to tell which one
            // belongs to which room.
            manager.roomVeils.emplace_back(quests.graphs[i]->id, &BuildVeil(*room));
            // The veil was just added on top of everything, so the ribbon is raised above it again
            // and the name of a locked room stays readable.
            if (GameObject* ribbon = room->Find("TitleRibbon")) ribbon->SetAsLastSibling();
        }
    root.SetActive(true);
    return manager;
}

}  // namespace Game::Logics::Gameplay
