// Random points on a navigation mesh, weighted by area: anywhere on the mesh, on the part
// reachable from a point, or near a point. Works over the mesh's triangulation; the static
// state is the mesh given to Init.
//
//   RandomNavMeshPoint::Init(mesh);
//   engine::Vec2 p = RandomNavMeshPoint::GetRandomPointOnNavMesh();
//   engine::Vec2 q = RandomNavMeshPoint::GetConnectedPointOnNavMesh(cat);  // reachable
#pragma once

#include <memory>

#include "engine/Vec.h"
#include "engine/nav/NavMesh.h"

namespace ZRKit {

class RandomNavMeshPoint {
  public:
    static inline std::shared_ptr<const engine::NavMesh> nav;
    static inline engine::NavTriangulation mesh;  // the mesh's triangles, three vertices each
    static inline float totalArea = 0;

    // Takes the mesh's triangulation and sums its area.
    static void Init(std::shared_ptr<const engine::NavMesh> navMesh);
    // An area-weighted random point of the mesh ((0, 0) without a mesh).
    static engine::Vec2 GetRandomPointOnNavMesh();
    // A random point of the triangles whose first corner `startingPoint` can walk to.
    static engine::Vec2 GetConnectedPointOnNavMesh(engine::Vec2 startingPoint);
    // A random point within `dist` of `origin`, moved onto the mesh when the mesh lies within
    // `dist`; otherwise the point itself. The mesh has one area, so `layerMask` only has to
    // include it (any non-zero mask).
    static engine::Vec2 RandomNavSphere(engine::Vec2 origin, float dist, int layerMask);

    // Heron's formula over triangle `idx` (vertices 3 idx .. 3 idx + 2).
    static float GetTriangleArea(int idx);
    static int GetRandomTriangleOnNavMesh();
    static engine::Vec2 GetRandomPointOnTriangle(int idx);
    static int GetRandomConnectedTriangleOnNavMesh(engine::Vec2 p);

  private:
    static engine::Vec2 Corner(int idx, int k);
};

}  // namespace ZRKit
