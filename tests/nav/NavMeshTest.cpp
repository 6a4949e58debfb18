// The navigation mesh and its agent: paths keep clear of the furniture, unreachable or
// off-floor destinations are refused, and the agent walks the path and says so.
#include <gtest/gtest.h>

#include <random>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/testing/Driver.h"

using namespace engine;

namespace {

// A room 600 x 800 with a sofa, a table, a bed and a plant.
NavFloor Room() {
    NavFloor floor;
    floor.min = {-300, -400};
    floor.max = {300, 400};
    // Each obstacle is a centre and a half size: the first one, at (-150, 200) with half size (90,
    // 40), covers x -240 to -60 and y 160 to 240.
    floor.obstacles = {{{-150, 200}, {90, 40}},
                       {{100, 0}, {60, 60}},
                       {{-100, -200}, {70, 90}},
                       {{200, -300}, {30, 30}}};
    return floor;
}

// `grow` widens the box on all four sides and keeps its corners square. The comparison is strict,
// so a point exactly on the edge counts as outside.
bool InsideBox(Vec2 p, const NavObstacle& o, float grow) {
    return std::abs(p.x - o.center.x) < o.halfSize.x + grow &&
           std::abs(p.y - o.center.y) < o.halfSize.y + grow;
}

// ASSERT_* needs a void function, so a failed build is only recorded here and null is returned;
// callers check the mesh before using it.
std::unique_ptr<NavMesh> Build(const NavFloor& floor) {
    std::string error;
    auto mesh = NavMesh::Build(floor, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

}  // namespace

TEST(NavMesh, PathsBetweenRandomPointsNeverCrossTheFurniture) {
    NavFloor floor = Room();
    auto mesh = Build(floor);
    ASSERT_TRUE(mesh);
    // The fixed seed makes a failing pair come up again on the next run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-290, 290), y(-390, 390);
    int found = 0;
    std::vector<Vec2> path;
    for (int i = 0; i < 300; ++i) {
        Vec2 a{x(rng), y(rng)}, b{x(rng), y(rng)};
        // The result overwrites the point itself, so a start or end that fell inside furniture is
        // moved onto the mesh before the path is asked for.
        if (!mesh->ClosestPoint(a, 400, a) || !mesh->ClosestPoint(b, 400, b)) continue;
        ASSERT_TRUE(mesh->FindPath(a, b, path)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        ++found;
        EXPECT_EQ(path.front(), a);
        EXPECT_LT((path.back() - b).Length(), 0.01f);
        // Each leg is sampled at 21 points, ends included, because a leg can cut through furniture
        // while both its ends are clear.
        for (std::size_t k = 1; k < path.size(); ++k)
            for (int s = 0; s <= 20; ++s) {
                Vec2 p = path[k - 1] + (path[k] - path[k - 1]) * (static_cast<float>(s) / 20);
                EXPECT_TRUE(mesh->Contains(p));
                // Half the radius leaves slack at corners: a path passing a corner diagonally at
                // the full radius r is only about 0.71r away on each axis, which a box grown by r
                // would call inside.
                for (const auto& o : floor.obstacles)
                    ASSERT_FALSE(InsideBox(p, o, floor.agentRadius * 0.5f))
                        << "path point " << p.x << "," << p.y << " inside furniture";
            }
    }
    // Keeps the skips above from letting the test pass with few paths checked.
    EXPECT_GT(found, 250);
}

TEST(NavMesh, TheMeshKeepsTheAgentsRadiusFromWallsAndFurniture) {
    NavFloor floor = Room();
    auto mesh = Build(floor);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->Contains({0, -350}));
    EXPECT_FALSE(mesh->Contains({100, 0}));   // the table's middle
    // The table's edge is at y 60, so this point is 5 clear of it and still refused.
    EXPECT_FALSE(mesh->Contains({100, 65}));  // beside the table, inside the radius
    EXPECT_FALSE(mesh->Contains({-297, 0}));  // against the wall
    float area = 0;
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i + 2 < t.indices.size(); i += 3) {
        Vec2 a = t.vertices[t.indices[i]], b = t.vertices[t.indices[i + 1]],
             c = t.vertices[t.indices[i + 2]];
        // Half the cross product, made absolute so that the triangle's winding doesn't matter.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    float furniture = 0;
    for (const auto& o : floor.obstacles)
        furniture += 4 * o.halfSize.x * o.halfSize.y;
    // The boxes don't overlap, so their areas simply add up to 57600, leaving 422400 of floor. The
    // mesh must be smaller, as it also gives up the margins, but keep over 70%, or 295680.
    EXPECT_LT(area, 600.f * 800 - furniture);
    EXPECT_GT(area, 0.7f * (600.f * 800 - furniture));
}

TEST(NavMesh, UnreachableAndOffFloorDestinationsAreRefused) {
    NavFloor split;
    split.min = {-300, -300};
    split.max = {300, 300};
    split.obstacles = {{{0, 0}, {10, 400}}};  // a wall from edge to edge
    auto mesh = Build(split);
    ASSERT_TRUE(mesh);
    // Starts with a stale point, so the check for an empty path shows that a refused search clears
    // it.
    std::vector<Vec2> path{{1, 1}};
    EXPECT_FALSE(mesh->FindPath({-200, 0}, {200, 0}, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(mesh->FindPath({-200, 0}, {0, 0}, path));    // in the wall
    EXPECT_FALSE(mesh->FindPath({-200, 0}, {900, 0}, path));  // off the floor
    EXPECT_TRUE(mesh->FindPath({-200, 0}, {-200, 250}, path));
}

TEST(NavMesh, AFloorWithNothingWalkableIsAClearError) {
    NavFloor floor;
    floor.min = {0, 0};
    floor.max = {100, 100};
    // Covers -10 to 110 on both axes, more than the whole floor.
    floor.obstacles = {{{50, 50}, {60, 60}}};
    std::string error;
    EXPECT_FALSE(NavMesh::Build(floor, error));
    EXPECT_NE(error.find("no walkable floor"), std::string::npos) << error;
    // Now the floor has no width at all, which has its own message, apart from a floor that is
    // fully covered.
    floor.max = {0, 100};
    EXPECT_FALSE(NavMesh::Build(floor, error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

TEST(NavAgent, WalksThePathAtItsSpeedAndTellsStartCornersAndArrival) {
    testkit::Driver driver;
    std::shared_ptr<const NavMesh> mesh = Build(Room());
    ASSERT_TRUE(mesh);
    auto& agent = CreateObject("cat").AddComponent<NavAgent>();
    agent.mesh = mesh;
    agent.speed = 120;
    agent.transform().localPosition = {100, -150, 0};
    int started = 0, corners = 0, reached = 0, invalid = 0;
    agent.onNavigationStarted = [&] { ++started; };
    agent.onPointReached = [&] { ++corners; };
    agent.onDestinationReached = [&] { ++reached; };
    agent.onDestinationInvalid = [&] { ++invalid; };
    // The straight line at x 100 would cross the table, so the path needs at least one corner. The
    // start is told during this call, before any step, so the callbacks must be set first.
    ASSERT_TRUE(agent.SetDestination({100, 150}));  // around the table
    EXPECT_EQ(started, 1);
    ASSERT_GE(agent.Path().size(), 3u);
    float length = 0;
    for (std::size_t k = 1; k < agent.Path().size(); ++k)
        length += (agent.Path()[k] - agent.Path()[k - 1]).Length();
    int frames = 0;
    // The frame limit ends the loop for an agent that never arrives; the arrival count below then
    // fails.
    while (agent.IsMoving() && frames < 1000) {
        driver.Step();
        ++frames;
        for (const auto& o : Room().obstacles)
            ASSERT_FALSE(InsideBox(agent.transform().localPosition.xy(), o, 0));
    }
    EXPECT_EQ(reached, 1);
    // The start and the destination are not corners: a path of four points tells two.
    EXPECT_EQ(corners, static_cast<int>(agent.Path().size()) - 2);
    // A path 360 long at speed 120 takes 3 s, or 180 frames; two frames either way are allowed.
    EXPECT_NEAR(frames, length / 120 * 60, 2);  // the driver steps 1/60 s
    EXPECT_LT((agent.transform().localPosition.xy() - Vec2{100, 150}).Length(), 0.01f);
    EXPECT_FALSE(agent.SetDestination({100, 0}));  // the table
    EXPECT_EQ(invalid, 1);
    EXPECT_FALSE(agent.IsMoving());
}
