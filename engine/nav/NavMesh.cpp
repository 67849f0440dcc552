/*
 * Wraps a Detour mesh and its query behind NavMesh. FromTileData takes over the packed tile, sets
 * up the query and keeps the walkable surface the mesh was built from. FindPath then snaps both
 * ends to polygons, searches a chain of polygons between them, pulls that chain into corners and
 * sets the corners on the real ground. These steps share scratch buffers in Detour, so calls on
 * one NavMesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

// A way across a 120 m base passes a few hundred polygons; these leave room for far bigger maps, and
// a search that still runs out reports an error instead of half a way.
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_PATH_POLYGONS = 2048;

std::string Describe(Vector3 point) {
    return "(" + FormatFixed(point.x, 2) + ", " + FormatFixed(point.y, 2) + ", " + FormatFixed(point.z, 2) +
           ")";
}

}  // namespace

struct NavMesh::Detour {
    dtNavMesh* Mesh = dtAllocNavMesh();
    dtNavMeshQuery* Query = dtAllocNavMeshQuery();
    // The default filter accepts polygons with at least one flag set, which is why the build gives
    // walkable ones WALK_FLAG.
    dtQueryFilter Filter;
    float SnapExtents[3] = {};
    // Reused by every query, so that a path costs no allocation but its own corner list.
    std::vector<dtPolyRef> Polygons = std::vector<dtPolyRef>(MAX_PATH_POLYGONS);
    std::vector<float> Corners = std::vector<float>(3 * MAX_PATH_POLYGONS);

    ~Detour() {
        // The query holds a pointer to the mesh, so it goes first. Both calls accept null, which
        // they get when an allocation failed.
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour, WalkableSurface ground, float groundReach)
    : _detour(std::move(detour)), _ground(std::move(ground)), _groundReach(groundReach) {}

// Defined here because unique_ptr needs the complete Detour to delete it, and the header just
// declares it.
NavMesh::~NavMesh() = default;

Result<std::unique_ptr<NavMesh>> NavMesh::FromTileData(unsigned char* data, int size,
                                                       const NavSettings& settings, WalkableSurface ground) {
    auto detour = std::make_unique<Detour>();
    if (!detour->Mesh || !detour->Query) {
        dtFree(data);
        return Result<std::unique_ptr<NavMesh>>::Error("out of memory for the navmesh");
    }
    if (dtStatusFailed(detour->Mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // DT_TILE_FREE_DATA makes the mesh the owner once init succeeds; after a refusal the data
        // is still ours to free.
        dtFree(data);
        return Result<std::unique_ptr<NavMesh>>::Error("the navmesh refused its tile data");
    }
    // From here on the mesh owns data, so a failure just drops detour; freeing data as well would
    // free it twice.
    if (dtStatusFailed(detour->Query->init(detour->Mesh, MAX_SEARCH_NODES)))
        return Result<std::unique_ptr<NavMesh>>::Error("out of memory for the path query");
    detour->SnapExtents[0] = settings.SnapDistance;
    detour->SnapExtents[1] = settings.SnapDistance;
    detour->SnapExtents[2] = settings.SnapDistance;
    // The mesh lies at most a cell above its floor, and the detail's error across a step is at most
    // the step.
    const float reach = settings.CellHeight + settings.MaxClimb;
    // The constructor is private, out of make_unique's reach.
    return Result<std::unique_ptr<NavMesh>>::Ok(
        std::unique_ptr<NavMesh>(new NavMesh(std::move(detour), std::move(ground), reach)));
}

int NavMesh::PolygonCount() const {
    const dtNavMesh& mesh = *_detour->Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

Result<std::vector<Vector3>> NavMesh::FindPath(Vector3 from, Vector3 to) {
    using PathResult = Result<std::vector<Vector3>>;
    Detour& detour = *_detour;
    dtPolyRef startPolygon = 0;
    dtPolyRef endPolygon = 0;
    const float wantedStart[3] = {from.x, from.y, from.z};
    const float wantedEnd[3] = {to.x, to.y, to.z};
    float start[3];
    float end[3];
    // Looks in a box reaching SnapDistance along each axis. The polygon stays 0 when nothing is
    // found, so that is tested in place of the status.
    detour.Query->findNearestPoly(wantedStart, detour.SnapExtents, &detour.Filter, &startPolygon, start);
    if (startPolygon == 0) return PathResult::Error("the start " + Describe(from) + " is off the navmesh");
    detour.Query->findNearestPoly(wantedEnd, detour.SnapExtents, &detour.Filter, &endPolygon, end);
    if (endPolygon == 0) return PathResult::Error("the end " + Describe(to) + " is off the navmesh");

    int polygonCount = 0;
    const dtStatus search = detour.Query->findPath(startPolygon, endPolygon, start, end, &detour.Filter,
                                                   detour.Polygons.data(), &polygonCount, MAX_PATH_POLYGONS);
    // Detour counts an unreachable end as a success with DT_PARTIAL_RESULT and returns the way to
    // the closest polygon it found, hence the detail bits and the check of the last polygon. The
    // count is tested before it is used as an index.
    if (dtStatusFailed(search) || dtStatusDetail(search, DT_PARTIAL_RESULT) ||
        dtStatusDetail(search, DT_BUFFER_TOO_SMALL) || polygonCount == 0 ||
        detour.Polygons[polygonCount - 1] != endPolygon)
        return PathResult::Error("no way from " + Describe(from) + " reaches " + Describe(to));

    int cornerCount = 0;
    const dtStatus straighten = detour.Query->findStraightPath(start, end, detour.Polygons.data(),
                                                               polygonCount, detour.Corners.data(), nullptr,
                                                               nullptr, &cornerCount, MAX_PATH_POLYGONS);
    if (dtStatusFailed(straighten) || dtStatusDetail(straighten, DT_BUFFER_TOO_SMALL))
        return PathResult::Error("the way from " + Describe(from) + " to " + Describe(to) +
                                 " has too many corners");

    std::vector<Vector3> corners(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        corners[i] = {detour.Corners[3 * i], detour.Corners[3 * i + 1], detour.Corners[3 * i + 2]};
        // Just the height changes; without ground in reach the mesh's own height stays. A
        // CellHeight of 0.2 and a MaxClimb of 0.5 give a reach of 0.7.
        if (const std::optional<float> ground = _ground.HeightNear(corners[i], _groundReach))
            corners[i].y = *ground;
    }
    return PathResult::Ok(std::move(corners));
}

}  // namespace halvorn
