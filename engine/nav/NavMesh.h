// A walkable floor for agents that find their way around obstacles: Recast builds the
// navigation mesh from a rectangle of floor with boxes of furniture cut out (grown by the
// agent's radius, so an agent's centre on the mesh keeps its body clear of them), and Detour
// answers path queries over it. Coordinates are the floor's own 2D units (the room's local
// space); Recast's up axis is hidden inside.
//
//   NavFloor floor{.min = {-300, -400}, .max = {300, 400}, .obstacles = {{{0, 0}, {60, 40}}}};
//   std::string error;
//   auto mesh = NavMesh::Build(floor, error);        // null with `error` set on failure
//   std::vector<Vec2> path;
//   if (mesh->FindPath({-200, 0}, {200, 0}, path)) ... // corners from start to end
//
// A built mesh's bytes (Data) load back as the same mesh (FromData), so a mesh made once can
// be kept on disk (NavMeshStore) instead of being built on every start.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Vec.h"

namespace engine {

struct NavObstacle {
    Vec2 center;
    Vec2 halfSize;  // half width and half height of the box cut out of the floor
};

struct NavFloor {
    Vec2 min, max;  // the walkable rectangle
    std::vector<NavObstacle> obstacles;
    float agentRadius = 12;  // units kept clear of every obstacle and of the floor's edge
    float cellSize = 4;      // the voxel size Recast samples the floor with, in units
};

// The mesh's polygons as triangles (three indices per triangle), for area-weighted sampling.
struct NavTriangulation {
    std::vector<Vec2> vertices;
    std::vector<int> indices;
};

class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the mesh of `floor`; null, with `error` naming the step that failed, when the
    // floor leaves nothing walkable or Recast/Detour refuse it.
    static std::unique_ptr<NavMesh> Build(const NavFloor& floor, std::string& error);
    // Raised whenever Build's settings change what it makes from a floor, so meshes kept by an
    // older build are not used.
    static constexpr std::uint32_t kBuildVersion = 1;

    // The mesh whose bytes are `data` (Data() of a mesh built from `floor`); null, with
    // `error` saying what is wrong, when the bytes are not a whole, consistent mesh.
    static std::unique_ptr<NavMesh> FromData(const NavFloor& floor,
                                             std::span<const unsigned char> data,
                                             std::string& error);
    // The mesh as bytes (Detour's tile data as built, before Detour links it up).
    std::span<const unsigned char> Data() const { return _data; }

    // The straight path (its corners, `from` first, the end last) from `from` to `to`; false,
    // with `path` empty, when either end is off the mesh or `to` cannot be reached from `from`.
    bool FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) const;
    // The point of the mesh closest to `p` within `searchRadius` units; false if none.
    bool ClosestPoint(Vec2 p, float searchRadius, Vec2& out) const;
    // Whether `p` lies on the mesh (within a hair of a polygon).
    bool Contains(Vec2 p) const;
    const NavTriangulation& Triangles() const { return _triangles; }
    const NavFloor& Floor() const { return _floor; }

  private:
    struct Detour;
    NavMesh();
    // The mesh over `data` (allocated with dtAlloc; owned from here on, freed on failure).
    static std::unique_ptr<NavMesh> Open(const NavFloor& floor, unsigned char* data, int size,
                                         std::string& error);
    std::unique_ptr<Detour> _detour;
    std::vector<unsigned char> _data;
    NavTriangulation _triangles;
    NavFloor _floor;
};

}  // namespace engine
