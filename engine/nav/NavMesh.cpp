/*
 * Turns a floor rectangle with box obstacles into a polygon mesh and answers path and
 * nearest-point questions on it, with Recast for the meshing and Detour for the queries. Build
 * samples the floor, carves out the obstacles, shrinks the rest by the agent's radius and packs
 * the polygons as one Detour tile; FromData takes such a tile's bytes back after checking them.
 * Both end in Open, which hands the tile to Detour, keeps a copy of its bytes and lists its
 * triangles. Queries then go through Detour::Nearest, which snaps a point to a polygon before a
 * route is sought.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

// Recast's world is 3D with y up: the floor's (x, y) is Recast's (x, z) at height 0.
namespace {

// Also the size of the query's node pool in Open, so raising it costs memory per mesh as well as
// stack in FindPath.
constexpr int MaxPolys = 2048;   // polygons one path may cross
constexpr int MaxCorners = 256;  // corners of one straight path
constexpr float FloorTop = 4;    // the mesh lies at height 0; queries search this high
// Build sets this bit on the polygons and Open's filter asks for it; the two must match or queries
// find nothing.
constexpr unsigned short WalkFlag = 1;

void To3(Vec2 p, float out[3]) {
    out[0] = p.x;
    out[1] = 0;
    out[2] = p.y;
}

// Drops the height, the reverse of To3.
Vec2 To2(const float p[3]) {
    return {p[0], p[2]};
}

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Why `data` is not one whole tile as Build makes it, or null when it is. Detour trusts its
// tile data (its counts and indices are followed unchecked), so bytes read back from disk are
// checked here first: the sizes the header announces add up to the bytes there are, and every
// index points inside its array.
const char* TileDataProblem(std::span<const unsigned char> data) {
    // The upper limit, 268435456 bytes, also keeps the size within an int, which FromData's casts
    // rely on.
    if (data.size() < sizeof(dtMeshHeader) || data.size() > (1u << 28))
        return "is too short or too long for a navigation mesh";
    // Copied out because the bytes of a span need not be aligned for the struct; the arrays below
    // are copied for the same reason.
    dtMeshHeader h;
    std::memcpy(&h, data.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return "is not a navigation mesh of this Detour version";
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // The limit of 1048576 keeps the products in the size sum below from wrapping.
    for (int c : counts)
        if (c < 0 || c > (1 << 20)) return "announces an impossible count";
    // Equal detail and polygon counts let the detail loop pair details[i] with polys[i]. Polygon
    // corners are 16-bit indices, hence the limit on vertices.
    if (h.offMeshConCount != 0 || h.detailMeshCount != h.polyCount || h.polyCount == 0 ||
        h.vertCount > 0xFFFF)
        return "announces counts a floor's mesh never has";
    // Rounds up to a multiple of 4, as Detour pads its arrays: 5 gives 8, and 8 stays 8.
    auto align4 = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    using U = std::size_t;
    // Follows the order in which Detour lays out a tile. Off-mesh connections add nothing, since a
    // count other than 0 was refused above. The exact match is what keeps `at` inside the data in
    // the steps below.
    const std::size_t expected =
        align4(sizeof(dtMeshHeader)) + align4(sizeof(float) * 3 * U(h.vertCount)) +
        align4(sizeof(dtPoly) * U(h.polyCount)) + align4(sizeof(dtLink) * U(h.maxLinkCount)) +
        align4(sizeof(dtPolyDetail) * U(h.detailMeshCount)) +
        align4(sizeof(float) * 3 * U(h.detailVertCount)) + align4(4 * U(h.detailTriCount)) +
        align4(sizeof(dtBVNode) * U(h.bvNodeCount));
    if (expected != data.size()) return "does not hold the sizes its header announces";

    const unsigned char* at =
        data.data() + align4(sizeof(dtMeshHeader)) + align4(sizeof(float) * 3 * U(h.vertCount));
    std::vector<dtPoly> polys(U(h.polyCount));
    std::memcpy(polys.data(), at, sizeof(dtPoly) * polys.size());
    // Steps over the links unread: Detour rebuilds them when it adds the tile.
    at += align4(sizeof(dtPoly) * U(h.polyCount)) + align4(sizeof(dtLink) * U(h.maxLinkCount));
    for (const dtPoly& p : polys) {
        // Must come before the corner loop, which indexes fixed arrays of DT_VERTS_PER_POLYGON
        // entries.
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON ||
            p.getType() != DT_POLYTYPE_GROUND)
            return "has a polygon of an impossible shape";
        for (int k = 0; k < p.vertCount; ++k) {
            if (p.verts[k] >= h.vertCount) return "has a polygon corner past its vertices";
            // Neighbours are numbered from 1, with 0 for a wall: among 5 polygons, 5 names the
            // last one and 6 is refused. DT_EXT_LINK marks a border to another tile, not a polygon
            // number.
            const unsigned short n = p.neis[k];
            if (n && !(n & DT_EXT_LINK) && n > h.polyCount)
                return "has a polygon neighbour past its polygons";
        }
    }
    std::vector<dtPolyDetail> details(U(h.detailMeshCount));
    std::memcpy(details.data(), at, sizeof(dtPolyDetail) * details.size());
    at += align4(sizeof(dtPolyDetail) * U(h.detailMeshCount)) +
          align4(sizeof(float) * 3 * U(h.detailVertCount));
    const unsigned char* tris = at;
    for (std::size_t i = 0; i < details.size(); ++i) {
        const dtPolyDetail& d = details[i];
        if (U(d.vertBase) + d.vertCount > U(h.detailVertCount) ||
            U(d.triBase) + d.triCount > U(h.detailTriCount))
            return "has a detail mesh past its arrays";
        // A detail triangle is 4 bytes: three corners, then flags, which are not checked. Corner
        // numbers below the polygon's vertCount name its own corners and the rest its extra
        // vertices: with 4 corners and 2 extra, 0 to 5 pass and 6 is refused.
        for (unsigned t = 0; t < d.triCount; ++t)
            for (int k = 0; k < 3; ++k)
                if (tris[(U(d.triBase) + t) * 4 + U(k)] >= polys[i].vertCount + d.vertCount)
                    return "has a detail triangle past its vertices";
    }
    at += align4(4 * U(h.detailTriCount));
    std::vector<dtBVNode> nodes(U(h.bvNodeCount));
    std::memcpy(nodes.data(), at, sizeof(dtBVNode) * nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A value from 0 up is a leaf's polygon; a negative one is how many nodes to skip when the
        // box is missed. Skipping exactly to the end is valid: of 7 nodes, node 2 may hold -5 but
        // not -6. Widening before the minus keeps the lowest int from overflowing.
        const int n = nodes[i].i;
        if (n >= 0 ? n >= h.polyCount : i + U(-static_cast<long long>(n)) > nodes.size())
            return "has a bounding volume past its polygons";
    }
    return nullptr;
}

}  // namespace

// The query points into the mesh, so it is declared after it and thus destroyed first. Either
// allocation may give null, which Open checks.
struct NavMesh::Detour {
    std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>> query{
        dtAllocNavMeshQuery()};
    dtQueryFilter filter;

    // The polygon under or nearest to `p` within `radius` units, with the nearest point.
    dtPolyRef Nearest(Vec2 p, float radius, float nearest[3]) const {
        // Extents are half sizes: the box reaches `radius` to both sides of the point.
        float centre[3], extents[3] = {radius, FloorTop, radius};
        To3(p, centre);
        // Stays 0 when no polygon is found; callers test it before they read `nearest`.
        dtPolyRef ref = 0;
        query->findNearestPoly(centre, extents, &filter, &ref, nearest);
        return ref;
    }
};

NavMesh::NavMesh() = default;
// Defined here, where Detour is a complete type and can be deleted.
NavMesh::~NavMesh() = default;

// Gives null and fills `error` on failure. The steps run in a fixed order, as each Recast stage
// reads the result of the one before.
std::unique_ptr<NavMesh> NavMesh::Build(const NavFloor& floor, std::string& error) {
    // The negated comparison also refuses a floor corner that is NaN.
    if (!(floor.max.x > floor.min.x && floor.max.y > floor.min.y) || floor.cellSize <= 0 ||
        floor.agentRadius < 0) {
        error = "the floor rectangle, cell size or agent radius is empty or negative";
        return nullptr;
    }
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    // A change to these settings changes the meshes: raise kBuildVersion with it.
    rcConfig cfg{};
    cfg.cs = floor.cellSize;
    cfg.ch = 1;
    cfg.walkableSlopeAngle = 45;
    cfg.walkableHeight = 2;
    cfg.walkableClimb = 1;
    // In cells, rounded up so that the margin does not fall below the radius: radius 10 with cells
    // of 4 gives 3 cells, 12 units.
    cfg.walkableRadius = static_cast<int>(std::ceil(floor.agentRadius / cfg.cs));
    cfg.maxEdgeLen = 0;  // long straight walls need no extra vertices
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20;
    // Detour's polygons have room for this many corners and no more.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = 1;
    // One cell of border so the floor's outer edge erodes like any wall.
    float pad = cfg.cs;
    cfg.bmin[0] = floor.min.x - pad;
    cfg.bmin[1] = -1;
    cfg.bmin[2] = floor.min.y - pad;
    cfg.bmax[0] = floor.max.x + pad;
    cfg.bmax[1] = FloorTop;
    cfg.bmax[2] = floor.max.y + pad;
    // A floor 100 wide with cells of 4 spans 108 with its border, so 27 cells.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // The floor: two triangles facing up.
    const float verts[] = {floor.min.x, 0, floor.min.y, floor.min.x, 0, floor.max.y,
                           floor.max.x, 0, floor.max.y, floor.max.x, 0, floor.min.y};
    const int tris[] = {0, 1, 3, 3, 1, 2};
    // Marked walkable outright, without a slope test, since the floor is flat.
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};

    Heightfield solid(rcAllocHeightfield());
    Compact chf(rcAllocCompactHeightfield());
    Contours cset(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!solid || !chf || !cset || !pmesh || !dmesh) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                             cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, cfg.walkableClimb) ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "Recast could not sample the floor";
        return nullptr;
    }
    // Obstacles are cut out before the erosion below, so the agent's radius is kept from furniture
    // as well as from the outer edge. Carved afterwards, they would let the agent's centre touch
    // them.
    for (const auto& o : floor.obstacles) {
        const float bmin[] = {o.center.x - o.halfSize.x, -1, o.center.y - o.halfSize.y};
        const float bmax[] = {o.center.x + o.halfSize.x, FloorTop, o.center.y + o.halfSize.y};
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh)) {
        error = "Recast could not build the floor's polygons";
        return nullptr;
    }
    // Caught here for a clear message; Detour would refuse an empty mesh with just the packing
    // error.
    if (pmesh->npolys == 0) {
        error = "the furniture and the agent's radius leave no walkable floor";
        return nullptr;
    }
    // Recast leaves the flags at 0, which the query filter rejects.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = WalkFlag;

    // Zeroed, so there are no off-mesh connections, as TileDataProblem demands of a tile.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour wants world units here. The height and climb are in cells, which equal units while
    // cfg.ch is 1; the radius is passed unrounded.
    params.walkableHeight = static_cast<float>(cfg.walkableHeight);
    params.walkableRadius = floor.agentRadius;
    params.walkableClimb = static_cast<float>(cfg.walkableClimb);
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour could not pack the floor's polygons";
        return nullptr;
    }
    return Open(floor, data, size, error);
}

// Takes ownership of `data`, which must come from dtAlloc because Detour frees it with dtFree.
std::unique_ptr<NavMesh> NavMesh::Open(const NavFloor& floor, unsigned char* data, int size,
                                       std::string& error) {
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->_floor = floor;
    nav->_data.assign(data, data + size);  // Detour writes its links into `data`
    nav->_detour = std::make_unique<Detour>();
    Detour& d = *nav->_detour;
    // DT_TILE_FREE_DATA makes the mesh own `data` once init succeeds. After a failure it still
    // belongs to this function, hence the dtFree.
    if (!d.mesh || dtStatusFailed(d.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour refused the navigation mesh";
        return nullptr;
    }
    // No dtFree here: the mesh owns the bytes by now and releases them along with `nav`.
    if (!d.query || dtStatusFailed(d.query->init(d.mesh.get(), MaxPolys))) {
        error = "Detour could not start a path query";
        return nullptr;
    }
    d.filter.setIncludeFlags(WalkFlag);
    d.filter.setExcludeFlags(0);

    // Fan-triangulate every polygon of the one tile.
    const dtNavMesh& constMesh = *d.mesh;
    // Read through the const reference because the non-const getTile is private to dtNavMesh.
    const dtMeshTile* tile = constMesh.getTile(0);
    // Keeps the tile's vertex order, so polygon corner numbers serve directly as triangle indices.
    for (int v = 0; v < tile->header->vertCount; ++v)
        nav->_triangles.vertices.push_back(To2(&tile->verts[v * 3]));
    for (int p = 0; p < tile->header->polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        // A polygon of n corners gives n - 2 triangles: a quad gives 0,1,2 and 0,2,3.
        for (int k = 2; k < poly.vertCount; ++k) {
            nav->_triangles.indices.push_back(poly.verts[0]);
            nav->_triangles.indices.push_back(poly.verts[k - 1]);
            nav->_triangles.indices.push_back(poly.verts[k]);
        }
    }
    return nav;
}

std::unique_ptr<NavMesh> NavMesh::FromData(const NavFloor& floor,
                                           std::span<const unsigned char> data,
                                           std::string& error) {
    if (const char* problem = TileDataProblem(data)) {
        error = problem;
        return nullptr;
    }
    // Detour's own allocator, because Open passes the copy on to a mesh that frees it.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!copy) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    std::memcpy(copy, data.data(), data.size());
    return Open(floor, copy, static_cast<int>(data.size()), error);
}

// On failure `path` is left empty. The query keeps its search state inside itself, so calls on one
// mesh must not overlap between threads, though the method is const.
bool NavMesh::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) const {
    path.clear();
    const Detour& d = *_detour;
    float start[3], end[3];
    // A hair of slack: the agent stands on the mesh's edge after the last path.
    dtPolyRef startRef = d.Nearest(from, 1, start);
    dtPolyRef endRef = d.Nearest(to, 1, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[MaxPolys];
    int count = 0;
    dtStatus status =
        d.query->findPath(startRef, endRef, start, end, &d.filter, polys, &count, MaxPolys);
    // For an unreachable goal Detour still succeeds, with a route to the nearest polygon it could
    // reach. That counts as no path here.
    if (dtStatusFailed(status) || count == 0 || (status & DT_PARTIAL_RESULT) ||
        polys[count - 1] != endRef)
        return false;
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    status = d.query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr,
                                       &cornerCount, MaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return false;
    // The corners include the snapped start and end; when both are the same point there is just
    // one.
    for (int i = 0; i < cornerCount; ++i)
        path.push_back(To2(&corners[i * 3]));
    return true;
}

// Leaves `out` untouched when no polygon is found.
bool NavMesh::ClosestPoint(Vec2 p, float searchRadius, Vec2& out) const {
    float nearest[3];
    if (!_detour->Nearest(p, searchRadius, nearest)) return false;
    out = To2(nearest);
    return true;
}

bool NavMesh::Contains(Vec2 p) const {
    Vec2 q;
    // A point on the mesh snaps to itself, give or take rounding, which the 0.01 allows for. One
    // 0.3 outside the edge is found by the search but moves 0.3, so it is not contained.
    return ClosestPoint(p, 0.5f, q) && (q - p).Length() < 0.01f;
}

}  // namespace engine
