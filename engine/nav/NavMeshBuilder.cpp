/*
 * Builds a NavMesh from walkable triangles and obstacle outlines with Recast. BuildNavMesh checks
 * its input, rasterises the triangles into a height field, opens that into walkable space, clears
 * obstacles and the agent radius, then derives regions, contours, polygons and height detail and
 * packs them for Detour. The stages build on earlier results, so their order is fixed; a failed
 * one returns an error while RecastPtr frees what was allocated. StepLog reports timings and
 * BuildContext passes on Recast's messages.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/nav/WalkableSurface.h"

namespace halvorn {

namespace {

using BuildResult = Result<std::unique_ptr<NavMesh>>;

// Detour polygons carry flags that a query filter must match; every walkable polygon gets this one.
constexpr unsigned short WALK_FLAG = 1;
// Detour's own limit, DT_VERTS_PER_POLYGON, is also 6; packing fails for a mesh with more per
// polygon.
constexpr int MAX_VERTICES_PER_POLYGON = 6;
// Past this the grid no longer fits the mesh's 16-bit cell coordinates and memory runs away; an area
// this big is a content mistake (a floor scaled by 1000) rather than a map.
constexpr int MAX_CELLS_PER_SIDE = 8192;
// Has to stay below RC_SPAN_MAX_HEIGHT (8191), the largest height a Recast span can hold; higher
// floors would be clamped to it.
constexpr int MAX_HEIGHT_CELLS = 8000;

// Islands smaller than this many cells are dropped, and regions smaller than the merge size join a
// neighbour, so that corners of the map do not turn into slivers of polygons.
constexpr int MIN_REGION_CELLS = 8 * 8;
constexpr int MERGE_REGION_CELLS = 20 * 20;
// Divided by the cell size before Recast gets it: 12 m are 48 cells of 0.25 m.
constexpr float MAX_EDGE_LENGTH = 12.0f;  // metres
constexpr float MAX_EDGE_ERROR = 1.3f;    // cells
constexpr float DETAIL_SAMPLE_CELLS = 6.0f;

// The free function is a template argument, so the deleter stores nothing. unique_ptr does not
// call it for a null pointer.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;

// Recast's own complaints (too many vertices, out of memory) go to the development log.
class BuildContext : public rcContext {
public:
    explicit BuildContext(std::string_view context) : rcContext(true), _context(context) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        Log::Write(category == RC_LOG_ERROR ? LogLevel::Error : LogLevel::Warning,
                   "navmesh build: " + std::string(message, static_cast<size_t>(length)), _context);
    }

private:
    std::string _context;
};

// One Info line per finished step, with the time since the previous one.
class StepLog {
public:
    explicit StepLog(std::string_view context) : _context(context), _start(Clock::now()), _last(_start) {}

    void Step(std::string_view step, const std::string& detail) {
        // One reading ends this step and starts the next, so no time falls between them: steps
        // finishing at 5 ms and 12 ms print 5 and 7. Time spent writing the line counts towards
        // the next step.
        const Clock::time_point now = Clock::now();
        Write(step, Milliseconds(_last, now), detail);
        _last = now;
    }
    void Total(const std::string& detail) { Write("total", Milliseconds(_start, Clock::now()), detail); }

private:
    using Clock = std::chrono::steady_clock;

    static double Milliseconds(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }
    void Write(std::string_view step, double milliseconds, const std::string& detail) {
        Log::Write(LogLevel::Info,
                   "navmesh build: " + std::string(step) + " " + FormatFixed(milliseconds, 2) + " ms (" +
                       detail + ")",
                   _context);
    }

    std::string _context;
    Clock::time_point _start;
    // Must stay below _start: members are initialised in the order they are declared, and _last
    // copies _start.
    Clock::time_point _last;
};

// Returns the message for the first broken rule, or an empty string. It runs before the other
// stages because they divide by CellSize and CellHeight.
std::string CheckSettings(const NavSettings& settings) {
    struct Limit {
        const char* Name;
        float Value;
        bool Ok;
        const char* Rule;
    };
    const Limit limits[] = {
        {"AgentRadius", settings.AgentRadius, settings.AgentRadius >= 0.0f, "0 or more"},
        {"AgentHeight", settings.AgentHeight, settings.AgentHeight >= 3.0f * settings.CellHeight,
         "at least 3 cell heights"},
        {"MaxClimb", settings.MaxClimb, settings.MaxClimb >= 0.0f, "0 or more"},
        {"MaxSlopeDegrees", settings.MaxSlopeDegrees,
         settings.MaxSlopeDegrees >= 0.0f && settings.MaxSlopeDegrees < 90.0f, "in [0, 90)"},
        {"CellSize", settings.CellSize, settings.CellSize > 0.0f, "above 0"},
        {"CellHeight", settings.CellHeight, settings.CellHeight > 0.0f, "above 0"},
        {"SnapDistance", settings.SnapDistance, settings.SnapDistance > 0.0f, "above 0"},
        {"AgentRadius", settings.AgentRadius, settings.AgentRadius < 250.0f * settings.CellSize,
         "below 250 cell sizes"},
    };
    for (const Limit& limit : limits) {
        // NaN already fails the comparisons above, but infinity passes a rule such as "above 0",
        // so finiteness is tested as well.
        if (!Mathf::IsFinite(limit.Value) || !limit.Ok)
            return std::string("navmesh settings: ") + limit.Name + " is " + FormatGeneral(limit.Value) +
                   ", it must be " + limit.Rule;
    }
    return {};
}

bool IsFinite(Vector3 point) {
    return Mathf::IsFinite(point.x) && Mathf::IsFinite(point.y) && Mathf::IsFinite(point.z);
}

std::string CheckGeometry(const NavGeometry& geometry) {
    const std::vector<Vector3>& triangles = geometry.WalkableTriangles();
    if (triangles.empty()) return "navmesh geometry: there is no walkable surface";
    for (size_t i = 0; i < triangles.size(); ++i) {
        // Three corners make a triangle, so corner 7 is reported as triangle 2, counting from 0.
        // Non-finite values have to stop here, before they reach the bounds and the grid size.
        if (!IsFinite(triangles[i]))
            return "navmesh geometry: walkable triangle " + FormatInt(static_cast<int64_t>(i / 3)) +
                   " has a non-finite corner";
    }
    const std::vector<NavObstacle>& obstacles = geometry.Obstacles();
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const NavObstacle& obstacle = obstacles[i];
        // An obstacle whose heights AddObstaclePoints set to NaN is reported here.
        const bool finite = Mathf::IsFinite(obstacle.MinY) && Mathf::IsFinite(obstacle.MaxY) &&
                            std::all_of(obstacle.Points.begin(), obstacle.Points.end(), [](Vector2 point) {
                                return Mathf::IsFinite(point.x) && Mathf::IsFinite(point.y);
                            });
        if (!finite)
            return "navmesh geometry: obstacle " + FormatInt(static_cast<int64_t>(i)) +
                   " has a non-finite point";
    }
    return {};
}

// Positive when origin, a and b turn counter-clockwise, 0 when they lie on one line.
float Cross(Vector2 origin, Vector2 a, Vector2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// Monotone chain; counter-clockwise, without collinear points.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Needs at least one point. The lower chain can take every point and the upper chain all but
    // the last, so twice the input is room enough.
    std::vector<Vector2> hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0.0f) --count;
        hull[count++] = points[i];
    }
    // The last point already ends the lower chain, so this pass starts at the second to last; the
    // lower limit keeps it from popping anything off that chain.
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0.0f) --count;
        hull[count++] = points[i];
    }
    // The upper chain ends on the starting point again, and that repeat is cut off.
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

// The grid marks a cell by its centre. Growing the outline by half a cell each way marks every cell
// the obstacle touches, so a wall thinner than a cell still leaves no gap.
std::vector<float> MarkOutline(const NavObstacle& obstacle, float cellSize) {
    const float half = 0.5f * cellSize;
    std::vector<Vector2> grown;
    grown.reserve(4 * obstacle.Points.size());
    // A single point at (5, 5) with 0.5 m cells becomes the square from 4.75 to 5.25 on both axes;
    // the hull of such squares is the obstacle's outline widened by half a cell.
    for (Vector2 point : obstacle.Points) {
        grown.push_back({point.x - half, point.y - half});
        grown.push_back({point.x + half, point.y - half});
        grown.push_back({point.x + half, point.y + half});
        grown.push_back({point.x - half, point.y + half});
    }
    // The y of 0 is a filler: rcMarkConvexPolyArea uses x and z from here and gets the heights
    // separately.
    std::vector<float> outline;
    for (Vector2 point : ConvexHull(std::move(grown)))
        outline.insert(outline.end(), {point.x, 0.0f, point.y});
    return outline;
}

std::string Count(int count, const char* what) {
    return FormatInt(count) + " " + what;
}

}  // namespace

BuildResult BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings, std::string_view context) {
    if (std::string problem = CheckSettings(settings); !problem.empty()) return BuildResult::Error(problem);
    if (std::string problem = CheckGeometry(geometry); !problem.empty()) return BuildResult::Error(problem);

    BuildContext recast(context);
    StepLog log(context);

    const std::vector<Vector3>& corners = geometry.WalkableTriangles();
    const int triangleCount = static_cast<int>(corners.size() / 3);
    std::vector<float> vertices;
    vertices.reserve(3 * corners.size());
    // The grid covers the walkable triangles alone. Obstacles do not enlarge it, and parts of them
    // outside have nothing to clear.
    float bmin[3] = {corners[0].x, corners[0].y, corners[0].z};
    float bmax[3] = {corners[0].x, corners[0].y, corners[0].z};
    for (Vector3 corner : corners) {
        const float xyz[3] = {corner.x, corner.y, corner.z};
        vertices.insert(vertices.end(), xyz, xyz + 3);
        for (int axis = 0; axis < 3; ++axis) {
            bmin[axis] = std::min(bmin[axis], xyz[axis]);
            bmax[axis] = std::max(bmax[axis], xyz[axis]);
        }
    }
    bmax[1] += settings.AgentHeight;  // head room above the highest floor

    const float cs = settings.CellSize;
    const float ch = settings.CellHeight;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &depth);
    const float heightCells = (bmax[1] - bmin[1]) / ch;
    if (width > MAX_CELLS_PER_SIDE || depth > MAX_CELLS_PER_SIDE || heightCells > MAX_HEIGHT_CELLS)
        return BuildResult::Error(
            "navmesh geometry: the walkable area of " + FormatFixed(bmax[0] - bmin[0], 1) + " x " +
            FormatFixed(bmax[1] - bmin[1], 1) + " x " + FormatFixed(bmax[2] - bmin[2], 1) +
            " m is too large for cells of " + FormatGeneral(cs) + " x " + FormatGeneral(ch) + " m");

    // Height and radius round up and climb rounds down, so that rounding does not let the agent
    // through where it cannot fit or step. With cell heights of 0.2 a height of 1.7 is 8.5, so 9
    // cells, and a climb of 0.5 is 2.5, so 2; with cells of 0.3 a radius of 0.4 is 1.33, so 2.
    const int walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.MaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / cs));

    // Rasterise: walkable surfaces by their slope, the rest of their faces as solid.
    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&recast, *solid, width, depth, bmin, bmax, cs, ch))
        return BuildResult::Error("navmesh build: out of memory for the height field");
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    for (int i = 0; i < triangleCount; ++i) {
        if (WalkableSurface::IsWalkable(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2],
                                        settings.MaxSlopeDegrees))
            areas[i] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&recast, vertices.data(), areas.data(), triangleCount, *solid, walkableClimb))
        return BuildResult::Error("navmesh build: rasterising failed");
    // This filter comes first: it makes a low step walkable when it is within climbing reach of
    // the walkable span beneath. The next two then take away ledges and places without head room,
    // which can include spans it has just allowed.
    rcFilterLowHangingWalkableObstacles(&recast, walkableClimb, *solid);
    rcFilterLedgeSpans(&recast, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&recast, walkableHeight, *solid);
    log.Step("rasterise",
             FormatInt(width) + " x " + FormatInt(depth) + " cells, " + Count(triangleCount, "triangles"));

    // Regions: obstacles clear their footprint (and the floor under them up to an agent's height, so
    // that nothing walks beneath a low overhang), then the agent radius is cut from every edge.
    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&recast, walkableHeight, walkableClimb, *solid, *open))
        return BuildResult::Error("navmesh build: out of memory for the open space");
    // The compact field holds its own copy of what it needs, so the height field's memory is given
    // back early.
    solid.reset();
    for (const NavObstacle& obstacle : geometry.Obstacles()) {
        const std::vector<float> outline = MarkOutline(obstacle, cs);
        // With an agent 1.8 high, an obstacle from 1.0 to 2.5 clears -0.8 to 2.5 and closes a
        // floor at 0; one that starts at 3.0 clears from 1.2 up and leaves that floor open.
        rcMarkConvexPolyArea(&recast, outline.data(), static_cast<int>(outline.size() / 3),
                             obstacle.MinY - settings.AgentHeight, obstacle.MaxY, RC_NULL_AREA, *open);
    }
    // Comes after the obstacles so that the radius is kept from them as well as from the outer
    // edges. A radius of 0 has nothing to cut.
    if (walkableRadius > 0 && !rcErodeWalkableArea(&recast, walkableRadius, *open))
        return BuildResult::Error("navmesh build: cutting the agent radius failed");
    // The regions grow from the distance field, so it has to be built first.
    if (!rcBuildDistanceField(&recast, *open) ||
        !rcBuildRegions(&recast, *open, 0, MIN_REGION_CELLS, MERGE_REGION_CELLS))
        return BuildResult::Error("navmesh build: building regions failed");
    log.Step("regions", Count(open->maxRegions, "regions") + ", " +
                            Count(static_cast<int>(geometry.Obstacles().size()), "obstacles"));

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&recast, *open, MAX_EDGE_ERROR, static_cast<int>(MAX_EDGE_LENGTH / cs), *contours))
        return BuildResult::Error("navmesh build: tracing contours failed");
    log.Step("contours", Count(contours->nconts, "contours"));

    RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&recast, *contours, MAX_VERTICES_PER_POLYGON, *polygons))
        return BuildResult::Error("navmesh build: building polygons failed");
    // Recast does not treat an empty mesh as a failure, so it is caught here with a message of its
    // own.
    if (polygons->npolys == 0)
        return BuildResult::Error(
            "navmesh build: nothing walkable is left once obstacles and the agent radius "
            "are taken away");
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? WALK_FLAG : 0;
    log.Step("poly mesh", Count(polygons->npolys, "polygons") + ", " + Count(polygons->nverts, "vertices"));

    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&recast, *polygons, *open, DETAIL_SAMPLE_CELLS * cs, ch, *detail))
        return BuildResult::Error("navmesh build: building the height detail failed");
    log.Step("detail", Count(detail->ntris, "triangles"));

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts Recast was given above.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.MaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Copies the meshes into one block, so the RecastPtrs can free theirs afterwards. It fails
    // when there are too many vertices for 16-bit indices, which the counts in the message help to
    // spot.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return BuildResult::Error("navmesh build: packing the navmesh failed (" +
                                  Count(polygons->nverts, "vertices") + ", " +
                                  Count(polygons->npolys, "polygons") + ")");
    // FromTileData takes over data, even when it returns an error. The ground gets the same
    // triangles and slope limit as the areas above, so path corners settle on surfaces that were
    // marked walkable.
    BuildResult mesh =
        NavMesh::FromTileData(data, size, settings, WalkableSurface(corners, settings.MaxSlopeDegrees));
    if (!mesh) return mesh;
    log.Step("navmesh", FormatInt(size / 1024) + " KiB");
    log.Total(Count(polygons->npolys, "polygons"));
    return mesh;
}

}  // namespace halvorn
