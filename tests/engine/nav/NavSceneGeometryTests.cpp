/*
 * Checks how colliders in a world become navigation geometry. Each collider's Navigation role
 * decides whether it is floor, obstacle or ignored; a NavScan turns the scene into a mesh, which
 * is then queried through a Seeker or directly with FindPath. One test calls CollectNavGeometry
 * alone, to see what is taken and which warnings are logged. Colliders and their roles have to be
 * in place before the scan is added, because the mesh is expected right afterwards, with no frame
 * run between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// How far from x = 0 a path strays to get round something across its way.
float Widest(const std::vector<Vector3>& corners) {
    // Uses the absolute value, so passing on either side counts. It is only a measure of the
    // detour because the tests' start and goal both lie on x = 0.
    float widest = 0;
    for (const Vector3& corner : corners) widest = std::max(widest, std::fabs(corner.x));
    return widest;
}

// Scenes on a 20 x 20 m floor whose top is at y = 0, all from real colliders.
class NavFromColliders : public testing::WorldTest {
protected:
    // Declared before the modules, so it is already capturing while they are added.
    LogCapture log;
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    NavModule& nav = world.AddModule<NavModule>(world);

    // Takes the full size, unlike NavGeometry's boxes, which take half extents.
    BoxCollider& Box(const char* name, Vector3 position, Vector3 size, NavRole role) {
        GameObject& object = Make(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.Navigation = role;
        return box;
    }
    void Floor() { Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, NavRole::Walkable); }
};

TEST_F(NavFromColliders, AScanOfTheSceneGoesAroundAWallOfColliders) {
    Floor();
    Box("Wall", {0, 1, 0}, {14, 2, 1}, NavRole::Obstacle);
    Box("Decoration", {0, 0, 5}, {20, 0.2f, 0.2f}, NavRole::None);  // not for navigation: no effect
    NavScan& scan = Make("Scan").AddComponent<NavScan>();
    ASSERT_TRUE(scan.Mesh());
    EXPECT_TRUE(log.Contains("navmesh build: total"));

    Seeker& seeker = Make("Agent").AddComponent<Seeker>();
    PathResult answer;
    bool answered = false;
    // The goal lies beyond the wall and also beyond the decoration, which spans the full width of
    // the floor at z = 5, so a path has to cross the decoration.
    seeker.RequestPath({0, 0, -6}, {0, 0, 8}, [&](PathResult path) {
        answer = std::move(path);
        answered = true;
    });
    Frames(1);
    ASSERT_TRUE(answered);
    ASSERT_FALSE(answer.Error);
    ASSERT_GE(answer.Corners.size(), 3u);
    EXPECT_GT(Widest(answer.Corners), 7.0f);  // round an end of the wall
}

TEST_F(NavFromColliders, EveryShapeStandsInTheWay) {
    struct Case {
        const char* Name;
        std::function<void(GameObject&)> Add;
        float HalfWidth;  // of the shape along x, which the path must get round
    };
    // Half widths follow from the shapes: the sphere's is its radius, reached at y = 1 and so
    // within an agent's height; the capsule's is half its total height of 12, as it lies along x;
    // the convex shape's is its base, which the object's position puts at floor level.
    const Case cases[] = {
        {"sphere",
         [](GameObject& o) {
             auto& c = o.AddComponent<SphereCollider>();
             c.SetRadius(2.5f);
             c.Navigation = NavRole::Obstacle;
         },
         2.5f},
        {"lying capsule",
         [](GameObject& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             c.SetRadius(0.8f);
             c.SetHeight(12);
             c.SetDirection(CapsuleDirection::X);
             c.Navigation = NavRole::Obstacle;
         },
         6.0f},
        {"convex",
         [](GameObject& o) {
             auto& c = o.AddComponent<ConvexCollider>();
             c.SetPoints({{-6, -1, -0.5f}, {6, -1, -0.5f}, {6, -1, 0.5f}, {-6, -1, 0.5f}, {0, 2, 0}});
             c.Navigation = NavRole::Obstacle;
         },
         6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the shape, floor and scan of the case before, which would otherwise still be in
        // the scene.
        world.UnloadScene();
        Floor();
        GameObject& obstacle = Make(c.Name);
        obstacle.GetTransform().SetPosition({0, 1, 0});
        c.Add(obstacle);
        NavScan& scan = Make("Scan").AddComponent<NavScan>();
        ASSERT_TRUE(scan.Mesh());
        Result<std::vector<Vector3>> path = scan.Mesh()->FindPath({0, 0, -6}, {0, 0, 6});
        ASSERT_TRUE(path.ok()) << path.error();
        EXPECT_GT(Widest(path.value()), c.HalfWidth);
    }
}

TEST_F(NavFromColliders, LeavesOutWhatMovesOrCannotBeStoodOnAndSaysSo) {
    Floor();
    GameObject& cart = Make("Cart");
    cart.AddComponent<Rigidbody>();
    cart.AddComponent<BoxCollider>().Navigation = NavRole::Obstacle;
    BoxCollider& area = Box("Area", {0, 1, 0}, {4, 2, 4}, NavRole::Obstacle);
    area.SetTrigger(true);
    // Left out without a warning: four obstacles and floors are refused here, but only three
    // warnings are expected below.
    Box("Off", {3, 1, 0}, {4, 2, 4}, NavRole::Obstacle).SetEnabled(false);
    GameObject& ball = Make("Ball");
    ball.AddComponent<SphereCollider>().Navigation = NavRole::Walkable;

    const NavGeometry geometry = CollectNavGeometry(world);
    // A box has 6 faces of 2 triangles, and each triangle takes 3 entries: 12 * 3 = 36.
    EXPECT_EQ(geometry.WalkableTriangles().size(), 36u);  // the floor's box only
    EXPECT_TRUE(geometry.Obstacles().empty());
    EXPECT_TRUE(log.Contains("a collider that moves with a body is marked for navigation"));
    EXPECT_TRUE(log.Contains("a trigger is marked for navigation"));
    EXPECT_TRUE(log.Contains("only box colliders can be walked on"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

}  // namespace
}  // namespace halvorn
