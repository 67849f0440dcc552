/*
 * Builds navmeshes from hand-made geometry, with no world or scene, and checks the paths found on
 * them as well as the errors and log entries of a build. A test fills a NavGeometry, often
 * starting from WalledArea, turns it into a mesh through Build or BuildNavMesh and measures the
 * corners that FindPath returns. Clearance and BoxDistance compute distances from plain geometry,
 * so a path is judged against the shape itself and not against the mesh. The ground plane is x and
 * z; a Vector2 seen from above carries z in its y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/engine/nav/NavTestAreas.h"

namespace halvorn {
namespace {

using testing::WalledArea;

// A failed build is recorded here with its error text. The callers still assert the pointer,
// because an EXPECT in a helper cannot end their test.
std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavSettings& settings = {}) {
    LogCapture quiet;
    Result<std::unique_ptr<NavMesh>> built = BuildNavMesh(geometry, settings, "Scan");
    EXPECT_TRUE(built.ok()) << built.error();
    return std::move(built).value();
}

// The smallest distance, seen from above, between the polyline and a footprint given by its signed
// distance function (negative inside).
float Clearance(const std::vector<Vector3>& corners, const std::function<float(Vector2)>& distance) {
    float nearest = INFINITY;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const Vector2 a{corners[i].x, corners[i].z};
        const Vector2 b{corners[i + 1].x, corners[i + 1].z};
        // Keeps samples less than 2 cm apart. A 0.05 m segment gives 1 + 2 = 3 steps, so 4 points
        // with both ends. The added 1 also avoids a division by zero below when two corners
        // coincide.
        const int samples = 1 + static_cast<int>(Vector2::Distance(a, b) / 0.02f);
        for (int s = 0; s <= samples; ++s)
            nearest = std::min(nearest, distance(Vector2::Lerp(a, b, static_cast<float>(s) / samples)));
    }
    return nearest;
}

// Turns the point into the box's own frame and compares it with the half extents. For half = (5,
// 0.5) without yaw, the point (0, 2) gives dx = -5 and dz = 1.5, so the result is 1.5; the centre
// gives -5 and -0.5, so it is -0.5.
float BoxDistance(Vector2 point, Vector2 center, Vector2 half, float yawDegrees) {
    const Vector3 local = Quaternion::Inverse(Quaternion::Euler(0, yawDegrees, 0)) *
                          Vector3{point.x - center.x, 0, point.y - center.y};
    const float dx = std::fabs(local.x) - half.x;
    const float dz = std::fabs(local.z) - half.y;
    // Clamping leaves the straight distance to the nearest side or corner. Inside the box both
    // parts clamp to 0, and the larger of the two negatives is minus the depth below the nearest
    // side.
    const float outside = Vector2{std::max(dx, 0.0f), std::max(dz, 0.0f)}.Length();
    return outside > 0 ? outside : std::max(dx, dz);
}

// Add and Distance state the same shape twice, as geometry for the builder and as a footprint for
// Clearance. Change them together, or clearance is measured from a shape that is not in the mesh.
struct ObstacleCase {
    const char* Name;
    std::function<void(NavGeometry&)> Add;
    std::function<float(Vector2)> Distance;  // from its footprint
};

// Each obstacle stands across the straight line from (0, -6) to (0, 6).
const ObstacleCase OBSTACLES[] = {
    {"wall",
     [](NavGeometry& g) {
         g.AddObstacleBox({0, 1, 0}, {5, 1, 0.5f});
     },
     [](Vector2 p) {
         return BoxDistance(p, {0, 0}, {5, 0.5f}, 0);
     }},
    {"turned wall",
     [](NavGeometry& g) {
         g.AddObstacleBox({0, 1, 0}, {5, 1, 0.5f}, Quaternion::Euler(0, 30, 0));
     },
     [](Vector2 p) {
         return BoxDistance(p, {0, 0}, {5, 0.5f}, 30);
     }},
    // Thinner than a grid cell and between two rows of cell centres: it must still close the way.
    {"thin wall",
     [](NavGeometry& g) {
         g.AddObstacleBox({0, 1, 0.2f}, {5, 1, 0.04f});
     },
     [](Vector2 p) {
         return BoxDistance(p, {0, 0.2f}, {5, 0.04f}, 0);
     }},
    {"pillar",
     [](NavGeometry& g) {
         g.AddObstacleCylinder({0, 0, 0}, 2.5f, 3);
     },
     [](Vector2 p) { return p.Length() - 2.5f; }},
    // Its underside is lower than an agent is tall, so nobody walks beneath it.
    {"low beam",
     [](NavGeometry& g) {
         // Centre height 2.5 less half height 1 puts the underside at 1.5 m.
         g.AddObstacleBox({0, 2.5f, 0}, {5, 1, 0.5f});
     },
     [](Vector2 p) {
         return BoxDistance(p, {0, 0}, {5, 0.5f}, 0);
     }},
};

// Both ends lie on x = 0 with the obstacle between them, so a path with the right ends and enough
// clearance must have gone round it. A failed ASSERT ends the test, and the obstacles after it are
// not tried.
TEST(NavMeshPaths, GoAroundEachKindOfObstacleAndKeepClearOfIt) {
    for (const ObstacleCase& obstacle : OBSTACLES) {
        SCOPED_TRACE(obstacle.Name);
        NavGeometry geometry = WalledArea(10);
        obstacle.Add(geometry);
        std::unique_ptr<NavMesh> mesh = Build(geometry);
        ASSERT_TRUE(mesh);

        Result<std::vector<Vector3>> path = mesh->FindPath({0, 0, -6}, {0, 0, 6});
        ASSERT_TRUE(path.ok()) << path.error();
        const std::vector<Vector3>& corners = path.value();
        ASSERT_GE(corners.size(), 3u);  // a straight line would cross the obstacle
        EXPECT_NEAR(corners.front().x, 0, 0.01f);
        EXPECT_NEAR(corners.front().z, -6, 0.01f);
        EXPECT_NEAR(corners.back().x, 0, 0.01f);
        EXPECT_NEAR(corners.back().z, 6, 0.01f);
        // The mesh keeps the agent radius clear, less a little for outlining shapes on a grid.
        EXPECT_GT(Clearance(corners, obstacle.Distance), 0.9f * NavSettings{}.AgentRadius);
        // On the floor itself, not at the coarse polygon's height a cell above it.
        for (const Vector3& corner : corners) EXPECT_NEAR(corner.y, 0, 0.02f);
    }
}

TEST(NavMeshPaths, KeepEveryCornerOfABentPathOnTheSurface) {
    struct Case {
        float Degrees;
        float Lift;       // of the surface's centre
        float Tolerance;  // on a slope, the height detail's sampling error of one cell height
    };
    for (const Case c : {Case{0, 0.37f, 0.02f}, Case{12, 0, 0.2f}, Case{25, 0.13f, 0.2f}}) {
        SCOPED_TRACE(c.Degrees);
        const Quaternion tilt = Quaternion::Euler(0, 0, c.Degrees);
        // Used twice: moving the slab's centre back along it by the half thickness of 0.13 puts
        // the top face through (0, Lift, 0), and surface below derives the height of that same
        // face from it.
        const Vector3 normal = tilt * Vector3{0, 1, 0};
        NavGeometry geometry;
        // A slab 1.3 cells thick: its top lies off the grid's cell heights, which round it up.
        geometry.AddWalkableBox(Vector3{0, c.Lift, 0} - 0.13f * normal, {7, 0.13f, 5}, tilt);
        // Across the middle of the slope, so that the way up bends around it.
        geometry.AddObstacleCylinder({0, -3, 0}, 1.5f, 6);
        std::unique_ptr<NavMesh> mesh = Build(geometry);
        ASSERT_TRUE(mesh);

        // Solves the plane equation of the top face for y. At 12 degrees and Lift 0, a point 5 m
        // along x differs from the centre's height by 5 * tan 12° = about 1.06 m.
        const auto surface = [&](float x, float z) {
            return c.Lift - (normal.x * x + normal.z * z) / normal.y;
        };
        Result<std::vector<Vector3>> path = mesh->FindPath({-5, surface(-5, 0), 0}, {5, surface(5, 0), 0});
        ASSERT_TRUE(path.ok()) << path.error();
        // With two corners the loop would only look at the ends; a third makes sure that a bend is
        // checked too.
        ASSERT_GE(path.value().size(), 3u);
        for (const Vector3& corner : path.value())
            EXPECT_NEAR(corner.y, surface(corner.x, corner.z), c.Tolerance)
                << "at (" << corner.x << ", " << corner.z << ")";
    }
}

TEST(NavMeshPaths, RunStraightUnderAnObstacleHighEnoughToWalkBeneath) {
    NavGeometry geometry = WalledArea(10);
    geometry.AddObstacleBox({0, 3.5f, 0}, {5, 1, 0.5f});  // underside at 2.5 m, agents are 2 m tall
    std::unique_ptr<NavMesh> mesh = Build(geometry);
    ASSERT_TRUE(mesh);
    Result<std::vector<Vector3>> path = mesh->FindPath({0, 0, -6}, {0, 0, 6});
    ASSERT_TRUE(path.ok()) << path.error();
    EXPECT_EQ(path.value().size(), 2u);
}

TEST(NavMeshPaths, AreAnErrorWhenAnEndIsOffTheMeshOrCannotBeReached) {
    NavGeometry geometry = WalledArea(15);
    // A closed pen: floor inside it, but no way in.
    geometry.AddObstacleBox({5, 1.5f, 0}, {5, 1.5f, 0.25f});
    // The walls overlap at the corners of a square from 0 to 10 on x and z, which leaves no gap.
    // Over 4 m of floor remain between it and the nearest outer walls.
    geometry.AddObstacleBox({5, 1.5f, 10}, {5, 1.5f, 0.25f});
    geometry.AddObstacleBox({0, 1.5f, 5}, {0.25f, 1.5f, 5});
    geometry.AddObstacleBox({10, 1.5f, 5}, {0.25f, 1.5f, 5});
    std::unique_ptr<NavMesh> mesh = Build(geometry);
    ASSERT_TRUE(mesh);

    struct Case {
        const char* Name;
        Vector3 From, To;
        const char* Reason;
    };
    // "no way from" means that both ends are on the mesh but in parts that do not connect. The end
    // far below has good x and z and fails by height alone: snapping covers 1 m in
    // SnapEndsThatLieNearTheMeshOntoIt, but not 10 m.
    const Case cases[] = {
        {"inside the pen", {-8, 0, -8}, {5, 0, 5}, "no way from"},
        {"out of the pen", {5, 0, 5}, {-8, 0, -8}, "no way from"},
        {"end beyond the walls", {-8, 0, -8}, {40, 0, 0}, "the end (40.00, 0.00, 0.00) is off the navmesh"},
        {"end far below", {-8, 0, -8}, {-8, -10, -8}, "is off the navmesh"},
        {"start beyond the walls", {0, 0, -40}, {-8, 0, -8}, "the start (0.00, 0.00, -40.00) is off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Result<std::vector<Vector3>> path = mesh->FindPath(c.From, c.To);
        EXPECT_FALSE(path.ok());
        EXPECT_NE(path.error().find(c.Reason), std::string::npos) << path.error();
    }
    EXPECT_TRUE(mesh->FindPath({-8, 0, -8}, {8, 0, -8}).ok());  // the rest of the area is fine
}

TEST(NavMeshPaths, SnapEndsThatLieNearTheMeshOntoIt) {
    NavGeometry geometry = WalledArea(10);
    geometry.AddObstacleBox({0, 1, 0}, {0.5f, 1, 0.5f});
    std::unique_ptr<NavMesh> mesh = Build(geometry);
    ASSERT_TRUE(mesh);
    // From below the floor to the centre of the obstacle, as a turret's target point may be.
    Result<std::vector<Vector3>> path = mesh->FindPath({0, -1, -6}, {0, 0, 0});
    ASSERT_TRUE(path.ok()) << path.error();
    EXPECT_NEAR(path.value().front().y, 0, 0.02f);
    const Vector3 end = path.value().back();
    EXPECT_GT(Vector2(end.x, end.z).Length(), 1.0f);  // stops outside the obstacle and its margin
}

TEST(NavMeshBuild, LogsEveryStepWithItsTime) {
    LogCapture log;
    Result<std::unique_ptr<NavMesh>> built = BuildNavMesh(WalledArea(10), {}, "Base");
    ASSERT_TRUE(built.ok()) << built.error();
    const std::vector<std::string> steps = {"rasterise", "regions", "contours", "poly mesh",
                                            "detail",    "navmesh", "total"};
    // The count is exact, so an extra log entry from the build fails the test just as a missing
    // step does.
    ASSERT_EQ(log.Entries().size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const LogEntry& entry = log.Entries()[i];
        EXPECT_EQ(entry.Level, LogLevel::Info);
        EXPECT_EQ(entry.Context, "Base");
        EXPECT_EQ(entry.Message.rfind("navmesh build: " + steps[i] + " ", 0), 0u) << entry.Message;
        EXPECT_NE(entry.Message.find(" ms ("), std::string::npos) << entry.Message;
    }
    EXPECT_NE(log.Entries().back().Message.find(std::to_string(built.value()->PolygonCount()) + " polygons"),
              std::string::npos);
}

TEST(NavMeshBuild, RefusesBadSettingsAndGeometryNamingTheFault) {
    const float nan = std::nanf("");
    struct Case {
        const char* Name;
        std::function<void(NavSettings&, NavGeometry&)> Spoil;
        const char* Message;
    };
    // Indices in the messages count from 0 and follow what WalledArea adds. Its floor box gives
    // triangles 0 to 11, so the spoilt one is 12; its four walls are obstacles 0 to 3, so the next
    // is 4.
    const Case cases[] = {
        {"cell size", [](NavSettings& s, NavGeometry&) { s.CellSize = 0; },
         "CellSize is 0, it must be above 0"},
        {"nan radius", [nan](NavSettings& s, NavGeometry&) { s.AgentRadius = nan; }, "AgentRadius is NaN"},
        {"short agent", [](NavSettings& s, NavGeometry&) { s.AgentHeight = 0.3f; },
         "at least 3 cell heights"},
        {"slope", [](NavSettings& s, NavGeometry&) { s.MaxSlopeDegrees = 90; }, "MaxSlopeDegrees is 90"},
        {"no floor", [](NavSettings&, NavGeometry& g) { g = NavGeometry(); }, "there is no walkable surface"},
        {"broken floor",
         [nan](NavSettings&, NavGeometry& g) {
             g.AddWalkableTriangle({0, 0, 0}, {nan, 0, 0}, {0, 0, 1});
         },
         "walkable triangle 12 has a non-finite corner"},
        {"broken pillar",
         [nan](NavSettings&, NavGeometry& g) {
             g.AddObstacleCylinder({0, 0, 0}, nan, 1);
         },
         "obstacle 4 has a non-finite point"},
        {"broken height",
         [nan](NavSettings&, NavGeometry& g) {
             g.AddObstacleCapsule({0, nan, 0}, {0, 1, 0}, 1);
         },
         "obstacle 4 has a non-finite point"},
        {"huge floor",
         [](NavSettings&, NavGeometry& g) {
             g.AddWalkableBox({0, 0, 0}, {5000, 1, 5});
         },
         "too large for cells of 0.3 x 0.2 m"},
        {"nothing left",
         [](NavSettings&, NavGeometry& g) {
             // Covers the whole floor with 1 m to spare. Unlike in "no floor", the input does hold
             // a walkable surface, and it is the obstacle that leaves none of it.
             g.AddObstacleBox({0, 1, 0}, {11, 1, 11});
         },
         "nothing walkable is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NavSettings settings;
        NavGeometry geometry = WalledArea(10);
        c.Spoil(settings, geometry);
        LogCapture log;
        Result<std::unique_ptr<NavMesh>> built = BuildNavMesh(geometry, settings, "Base");
        EXPECT_FALSE(built.ok());
        EXPECT_NE(built.error().find(c.Message), std::string::npos) << built.error();
    }
}

TEST(NavMeshBuild, WalksOnTopOfASolidSlabButNeverInsideIt) {
    NavGeometry geometry;
    // A 10 m deep slab: the room between its faces is tall enough for an agent, but it is the inside.
    geometry.AddWalkableBox({0, -5, 0}, {6, 5, 6});
    std::unique_ptr<NavMesh> mesh = Build(geometry);
    ASSERT_TRUE(mesh);
    Result<std::vector<Vector3>> onTop = mesh->FindPath({-3, 0, 0}, {3, 0, 0});
    ASSERT_TRUE(onTop.ok()) << onTop.error();
    for (const Vector3& corner : onTop.value()) EXPECT_NEAR(corner.y, 0, 0.02f);
    // These ends are 0.1 m above the slab's lower face at y = -10, where a mesh would be found if
    // the inside counted as room.
    EXPECT_FALSE(mesh->FindPath({-3, -9.9f, 0}, {3, -9.9f, 0}).ok());
}

TEST(NavMeshBuild, WalksUpSlopesOnlyUpToTheLimit) {
    struct Case {
        float Degrees;
        bool Walkable;
    };
    for (const Case c : {Case{20, true}, Case{28, true}, Case{35, false}, Case{60, false}}) {
        SCOPED_TRACE(c.Degrees);
        NavGeometry geometry;
        const Quaternion tilt = Quaternion::Euler(0, 0, c.Degrees);
        geometry.AddWalkableBox({0, 0, 0}, {5, 0.1f, 3}, tilt);
        LogCapture quiet;
        // A steep ramp may leave nothing walkable at all, which fails the build.
        std::unique_ptr<NavMesh> mesh = BuildNavMesh(geometry, {}, "Ramp").ValueOr(nullptr);
        // The top face is 0.1 m above the centre in the ramp's own frame, so the tilt carries both
        // points along with it. At 20 degrees high has y = 3 * sin 20° + 0.1 * cos 20° = about
        // 1.12, and low about -0.93.
        const Vector3 low = tilt * Vector3{-3, 0.1f, 0};
        const Vector3 high = tilt * Vector3{3, 0.1f, 0};
        if (c.Walkable) {
            ASSERT_TRUE(mesh);
            Result<std::vector<Vector3>> path = mesh->FindPath(low, high);
            ASSERT_TRUE(path.ok()) << path.error();
            EXPECT_NEAR(path.value().back().y, high.y, 0.5f);
        } else {
            // The null check comes first, as a failed build leaves no mesh to ask. No mesh and no
            // path both count as not walkable.
            EXPECT_FALSE(mesh && mesh->FindPath(low, high).ok());
        }
    }
}

}  // namespace
}  // namespace halvorn
