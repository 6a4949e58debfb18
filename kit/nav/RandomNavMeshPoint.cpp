/*
 * Picks random points on a triangulated mesh in two steps: a triangle is drawn with a chance
 * proportional to its area, then a point inside it. Init comes first, because it fills the static
 * triangle list and total area that the pickers read. The connected variant limits the draw to
 * triangles a path can reach, while RandomNavSphere draws from a disc and asks the mesh for the
 * closest point.
 */
#include "kit/nav/RandomNavMeshPoint.h"

#include <cmath>
#include <vector>

#include "kit/util/ZRRandom.h"

namespace ZRKit {

using engine::Vec2;

void RandomNavMeshPoint::Init(std::shared_ptr<const engine::NavMesh> navMesh) {
    nav = std::move(navMesh);
    // A null mesh leaves an empty triangulation, which the pickers recognise by having fewer than
    // three indices.
    mesh = nav ? nav->Triangles() : engine::NavTriangulation{};
    totalArea = 0;
    // The condition admits complete triples only: 7 indices give triangles 0 and 1, and the last
    // index is ignored.
    for (int i = 0; i * 3 + 2 < static_cast<int>(mesh.indices.size()); ++i)
        totalArea += GetTriangleArea(i);
}

Vec2 RandomNavMeshPoint::Corner(int idx, int k) {
    return mesh
        .vertices[static_cast<std::size_t>(mesh.indices[static_cast<std::size_t>(idx * 3 + k)])];
}

float RandomNavMeshPoint::GetTriangleArea(int idx) {
    float a = (Corner(idx, 1) - Corner(idx, 0)).Length();
    float b = (Corner(idx, 2) - Corner(idx, 1)).Length();
    float c = (Corner(idx, 0) - Corner(idx, 2)).Length();
    float s = (a + b + c) / 2;
    // Rounding can make a sliver's product slightly negative.
    return std::sqrt(std::max(0.0f, s * (s - a) * (s - b) * (s - c)));
}

int RandomNavMeshPoint::GetRandomTriangleOnNavMesh() {
    if (mesh.indices.size() < 3) return 0;
    // Walks the areas until the draw is used up. With areas 2, 3 and 5, a draw of 4 leaves 2, then
    // -1, so triangle 1 is chosen.
    float r = ZRRandom::Default().Range(0.0f, totalArea);
    for (int i = 0; i * 3 + 2 < static_cast<int>(mesh.indices.size()); ++i) {
        r -= GetTriangleArea(i);
        if (r <= 0) return i;
    }
    return 0;
}

Vec2 RandomNavMeshPoint::GetRandomPointOnTriangle(int idx) {
    if (mesh.indices.size() < 3) return {};
    Vec2 a = Corner(idx, 0), b = Corner(idx, 1), c = Corner(idx, 2);
    float u = ZRRandom::Default().Range(0.0f, 1.0f), v = ZRRandom::Default().Range(0.0f, 1.0f);
    // p covers the parallelogram A, B, C, A + C - B, half of which is the triangle. For A (0, 0),
    // B (1, 0), C (1, 1), u = 0.2 and v = 0.6 give (0.2, 0.6), outside; the reflection gives (0.8,
    // 0.4), inside.
    Vec2 p = a + (b - a) * u + (c - b) * v;
    // Barycentric coordinates of p; outside the triangle it is reflected through the middle
    // of AC, which lands it inside.
    Vec2 v0 = c - a, v1 = b - a, v2 = p - a;
    float d00 = v0.x * v0.x + v0.y * v0.y, d01 = v0.x * v1.x + v0.y * v1.y;
    float d11 = v1.x * v1.x + v1.y * v1.y, d20 = v2.x * v0.x + v2.y * v0.y;
    float d21 = v2.x * v1.x + v2.y * v1.y, denom = d00 * d11 - d01 * d01;
    // A triangle with no area has a zero denominator and must skip the division.
    if (denom != 0) {
        float s = (d11 * d20 - d01 * d21) / denom, t = (d00 * d21 - d01 * d20) / denom;
        if (s >= 0 && t >= 0 && s + t <= 1) return p;
    }
    Vec2 m = (a + c) * 0.5f;
    return m * 2 - p;
}

int RandomNavMeshPoint::GetRandomConnectedTriangleOnNavMesh(Vec2 p) {
    if (!nav) return 0;
    std::vector<int> kept;
    std::vector<float> areas;
    float sum = 0;
    std::vector<Vec2> path;
    for (int i = 0; i * 3 + 2 < static_cast<int>(mesh.indices.size()); ++i)
        if (nav->FindPath(p, Corner(i, 0), path)) {
            kept.push_back(i);
            areas.push_back(GetTriangleArea(i));
            sum += areas.back();
        }
    float r = ZRRandom::Default().Range(0.0f, sum);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        r -= areas[k];
        if (r <= 0) return kept[k];
    }
    return 0;
}

Vec2 RandomNavMeshPoint::GetRandomPointOnNavMesh() {
    return GetRandomPointOnTriangle(GetRandomTriangleOnNavMesh());
}

Vec2 RandomNavMeshPoint::GetConnectedPointOnNavMesh(Vec2 startingPoint) {
    return GetRandomPointOnTriangle(GetRandomConnectedTriangleOnNavMesh(startingPoint));
}

Vec2 RandomNavMeshPoint::RandomNavSphere(Vec2 origin, float dist, int layerMask) {
    float angle = ZRRandom::Default().Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the distance,
    // and that inner circle holds a quarter of the area.
    float radius = dist * std::sqrt(ZRRandom::Default().Range(0.0f, 1.0f));
    Vec2 p = origin + Vec2{std::cos(angle), std::sin(angle)} * radius;
    Vec2 snapped;
    if (nav && layerMask != 0 && nav->ClosestPoint(p, dist, snapped)) return snapped;
    return p;
}

}  // namespace ZRKit
