/*
 * Derives the walkable floor of a room from its size, wall and furniture, and tests the watch
 * points of the spots against the mesh built from it. Coordinates have their origin at the room's
 * centre, and the wall takes up the end with the largest y.
 */
#include "config/map/RoomFloor.h"

#include <cstdio>

namespace Game::Logics::Gameplay {
namespace {

constexpr float EdgeMargin = 30;  // the floor's strip along the walls cats keep off

// %g drops trailing zeros, so a point prints like (12.5, -40); two such numbers fit well within
// the buffer.
std::string Point(engine::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

}  // namespace

engine::NavFloor RoomFloor(const RoomDef& room, engine::Vec2 size, float wallHeight) {
    engine::NavFloor floor;
    // With the default 660 by 860 room and a wall of 300, the floor runs from (-300, -400) to
    // (300, 130). The margin applies to three sides; towards the wall only the wall's height is
    // taken off.
    floor.min = {-size.x * 0.5f + EdgeMargin, -size.y * 0.5f + EdgeMargin};
    floor.max = {size.x * 0.5f - EdgeMargin, size.y * 0.5f - wallHeight};
    // An obstacle is passed as a position and half its size each way: a spot of size 100 gives 50
    // and 50.
    for (const auto& spot : room.spots)
        floor.obstacles.push_back({spot.position, {spot.size * 0.5f, spot.size * 0.5f}});
    for (const auto& d : room.decorations)
        floor.obstacles.push_back({d.position, {d.size * 0.5f, d.size * 0.5f}});
    return floor;
}

void CheckRoomFloors(const MapRooms& map, std::vector<std::string>& problems) {
    for (const RoomDef& room : map.rooms) {
        std::string error;
        auto mesh = engine::NavMesh::Build(RoomFloor(room), error);
        if (!mesh) {
            problems.push_back(room.file + ": the floor of room \"" + room.id +
                               "\" makes no walkable area: " + error);
            // There is no mesh to ask about watch points, so the room gets this one problem.
            continue;
        }
        for (std::size_t i = 0; i < room.spots.size(); ++i) {
            const SpotDef& spot = room.spots[i];
            engine::Vec2 at = spot.position + spot.watchPoint;
            if (mesh->Contains(at)) continue;
            std::string found = "expected a point the cats can stand on, at least " +
                                std::to_string(static_cast<int>(mesh->Floor().agentRadius)) +
                                " units clear of the furniture and the floor's edge, found " +
                                Point(spot.watchPoint);
            // The search reaches as far as the spot's own size. The point found is turned back
            // into an offset from the spot, the form the room file uses, so it can be copied
            // there.
            engine::Vec2 near;
            if (mesh->ClosestPoint(at, spot.size, near))
                found += " (the nearest is " + Point(near - spot.position) + ")";
            problems.push_back(room.file + ": /spots/" + std::to_string(i) +
                               "/watchPoint: " + found);
        }
    }
}

}  // namespace Game::Logics::Gameplay
