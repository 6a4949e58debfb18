/*
 * Prepares the rooms' walkable floors and puts the cats on them. RoomMeshes comes first: it reads
 * each mesh from the store or builds it on a worker thread, and returns only when every room has
 * one. BuildRoomCats then takes one room's mesh, picks the roles related to that room and sets a
 * cat and its box at the same place for each. The room's agents share the mesh, while each cat
 * keeps a plain pointer to its role, so the roles must outlive the cats.
 */
#include "gameplay/map/RoomCats.h"

#include <future>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/UiBuild.h"
#include "gameplay/map/CatFigure.h"
#include "gameplay/map/GameCatBox.h"
#include "gameplay/map/GameCharacter.h"
#include "gameplay/map/GameCharacterBubble.h"
#include "gameplay/map/GameMapObject.h"
#include "gameplay/map/MapGuideMarkers.h"
#include "kit/ui/Theme.h"

namespace Game::Logics::Gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float CatSize = 96;
constexpr float BoxSize = 90;

// Where the i-th of `count` boxes stands: spread along the floor's lower third, moved onto the
// mesh when furniture stands there.
Vec2 BoxPlace(const engine::NavFloor& floor, const engine::NavMesh& mesh, int i, int count) {
    // Dividing by count + 1 keeps the boxes off the side edges: one box stands at 1/2 of the
    // width, two at 1/3 and 2/3.
    float t = (static_cast<float>(i) + 1) / (static_cast<float>(count) + 1);
    Vec2 want{floor.min.x + (floor.max.x - floor.min.x) * t,
              floor.min.y + (floor.max.y - floor.min.y) * 0.3f};
    // The wanted point is already the answer when the mesh contains it; otherwise the search
    // reaches as far as the floor is wide.
    Vec2 onMesh = want;
    if (!mesh.Contains(want)) mesh.ClosestPoint(want, floor.max.x - floor.min.x, onMesh);
    return onMesh;
}

GameCharacterBubble& BuildBubble(GameObject& room, const std::string& roleId) {
    const auto& theme = ZRKit::UI::Theme::Get();
    auto& panel = ui::Panel(room, "Bubble_" + roleId, {260, 86}, {}, engine::Color::White(), 30);
    panel.raycastTarget = false;
    auto& bubble = panel.gameObject().AddComponent<GameCharacterBubble>();
    bubble._offset = {0, 40, 0};
    auto& text = ui::Label(panel.gameObject(), "Text", "", static_cast<float>(theme.font.body),
                           theme.palette.textDark, {236, 70});
    text.minFontSize = text.fontSize * 0.7f;  // a long line (English) shrinks to fit the bubble
    text.raycastTarget = false;  // the markers and spots under a bubble still take their taps
    bubble._textContent = text;
    return bubble;
}

}  // namespace

std::vector<std::shared_ptr<const engine::NavMesh>> RoomMeshes(const std::vector<RoomDef>& rooms,
                                                               Vec2 size, float wallHeight,
                                                               const engine::NavMeshStore& store) {
    std::vector<std::shared_ptr<const engine::NavMesh>> meshes(rooms.size());
    // Sized once and not resized afterwards, so each worker can write to its own slot through a
    // reference without a lock.
    std::vector<std::string> errors(rooms.size());
    // Declared after `errors`: a throw below waits for every build before `errors` goes.
    std::vector<std::pair<std::size_t, std::future<std::unique_ptr<engine::NavMesh>>>> building;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        engine::NavFloor floor = RoomFloor(rooms[i], size, wallHeight);
        meshes[i] = store.Find(rooms[i].id, floor);
        if (meshes[i]) continue;
        // The floor is moved into the task because the local ends with this iteration. The room,
        // the error slot and the store are captured by reference and must stay alive until the
        // futures are done.
        building.emplace_back(
            i, std::async(std::launch::async,
                          [&store, &room = rooms[i], &error = errors[i], floor = std::move(floor)] {
                              auto mesh = engine::NavMesh::Build(floor, error);
                              // This runs on the worker, so the store has to bear calls from
                              // several threads at once. A failed build stores nothing.
                              if (mesh) store.Put(room.id, *mesh);
                              return mesh;
                          }));
    }
    // Waits in room order; get() also rethrows what a worker threw. The error text is read only
    // after get(), when the worker has finished writing it.
    for (auto& [i, mesh] : building) {
        meshes[i] = mesh.get();
        if (!meshes[i])
            throw engine::ContentError(rooms[i].file + ": the floor of room \"" + rooms[i].id +
                                       "\" makes no walkable area: " + errors[i]);
    }
    return meshes;
}

void BuildRoomCats(GameObject& roomObject, GameObject& objects, const RoomDef& room,
                   const GameRoles& roles, std::shared_ptr<const engine::NavMesh> mesh) {
    // Needs a mesh that is not null; the by-value pointer keeps this reference valid for the whole
    // function.
    const engine::NavFloor& floor = mesh->Floor();
    // Collected before anything is placed, because BoxPlace needs the total to spread the boxes.
    std::vector<const GameRoleConfig*> cats;
    for (const auto& role : roles.roles)
        if (role->relationRoom == room.id) cats.push_back(role.get());
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const GameRoleConfig& role = *cats[i];
        Vec2 at = BoxPlace(floor, *mesh, static_cast<int>(i), static_cast<int>(cats.size()));
        GameObject& body = ui::Element(objects, "Cat_" + role.id, {CatSize, CatSize}, at);
        // Inactive until its components are added and their fields set, so that none of them
        // starts half wired.
        body.SetActive(false);
        GameObject& figure = BuildCatFigure(body, "Figure", role.animalDisplay, CatSize);
        auto& hit = body.AddComponent<engine::Image>();
        hit.color = engine::Color::Clear();  // the whole cat takes the tap
        // 57.6 above the centre, just over the top edge of the figure at 48. As a child of the
        // body it moves with the cat, while the bubble itself hangs under the room.
        GameObject& pos = ui::Element(body, "BubblePos", {1, 1}, {0, CatSize * 0.6f});
        auto& agent = body.AddComponent<engine::NavAgent>();
        agent.mesh = mesh;
        auto& cat = body.AddComponent<GameCharacter>();
        cat._config = &role;
        cat._bubble = BuildBubble(roomObject, role.id);
        cat._bubblePos = &pos;
        cat._skeletonGraphic = figure.AddComponent<engine::SkeletonAnimation>();
        cat._agent = agent;
        // A walking cat is drawn in front of what stands above it and behind what stands below.
        body.AddComponent<GameMapObject>()._orderUpdateType = SortingOrderUpdateType::Dynamic;
        body.AddComponent<GuideCatMarker>();  // the tutorial's "CatBox" once every box is open
        body.SetActive(true);

        GameObject& box = ui::Element(objects, "CatBox_" + role.id, {BoxSize, BoxSize}, at);
        auto& look = ui::Emoji(box, "Body", "📦", BoxSize);
        // The tap is left to the clear image on the box itself.
        look.raycastTarget = false;
        auto& boxHit = box.AddComponent<engine::Image>();
        boxHit.color = engine::Color::Clear();
        auto& catBox = box.AddComponent<GameCatBox>();
        catBox._gameCharacter = cat;
        catBox._skeletonAnimation = look.gameObject().AddComponent<engine::SkeletonAnimation>();
        box.AddComponent<GameMapObject>();
        box.AddComponent<GuideCatBoxMarker>();  // the tutorial's "CatBox" while closed
    }
}

}  // namespace Game::Logics::Gameplay
