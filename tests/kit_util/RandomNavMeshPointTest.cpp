// Random points on a navigation mesh: always on the mesh, spread by area, only where a start
// point can walk to when asked, and snapped onto the mesh near a point.
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "kit/nav/RandomNavMeshPoint.h"

using engine::Vec2;
using ZRKit::RandomNavMeshPoint;

namespace {

// Two rooms split by a wall, the left one three times as wide as the right.
std::shared_ptr<const engine::NavMesh> Split() {
    engine::NavFloor floor;
    floor.min = {-400, -100};
    floor.max = {400, 100};
    floor.agentRadius = 4;
    floor.obstacles = {{{200, 0}, {8, 200}}};
    std::string error;
    std::shared_ptr<const engine::NavMesh> mesh = engine::NavMesh::Build(floor, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

}  // namespace

TEST(RandomNavMeshPoint, PointsLieOnTheMeshSpreadByArea) {
    RandomNavMeshPoint::Init(Split());
    EXPECT_NEAR(RandomNavMeshPoint::totalArea, 800.f * 200, 800.f * 200 * 0.15f);
    int left = 0;
    for (int i = 0; i < 2000; ++i) {
        Vec2 p = RandomNavMeshPoint::GetRandomPointOnNavMesh();
        ASSERT_TRUE(RandomNavMeshPoint::nav->Contains(p)) << p.x << "," << p.y;
        if (p.x < 200) ++left;
    }
    EXPECT_NEAR(left / 2000.0, 0.75, 0.05);
}

TEST(RandomNavMeshPoint, AConnectedPointIsOneTheStartCanWalkTo) {
    RandomNavMeshPoint::Init(Split());
    for (int i = 0; i < 50; ++i) {
        Vec2 p = RandomNavMeshPoint::GetConnectedPointOnNavMesh({300, 0});
        EXPECT_GT(p.x, 200) << "a point behind the wall";
    }
}

TEST(RandomNavMeshPoint, ASpherePointIsSnappedOntoTheMeshOrLeftWhenTheMeshIsFar) {
    RandomNavMeshPoint::Init(Split());
    for (int i = 0; i < 50; ++i) {
        Vec2 p = RandomNavMeshPoint::RandomNavSphere({0, 98}, 30, ~0);
        EXPECT_TRUE(RandomNavMeshPoint::nav->Contains(p));
        EXPECT_LE((p - Vec2{0, 98}).Length(), 30.5f);
    }
    Vec2 far = RandomNavMeshPoint::RandomNavSphere({0, 1000}, 20, ~0);
    EXPECT_LE((far - Vec2{0, 1000}).Length(), 20.01f);
    RandomNavMeshPoint::Init(nullptr);
    EXPECT_EQ(RandomNavMeshPoint::GetRandomTriangleOnNavMesh(), 0);
}
