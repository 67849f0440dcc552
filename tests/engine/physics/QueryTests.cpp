/*
 * Places colliders at known distances and checks what overlap, ray and sweep queries return: which
 * objects, in what order, and with what distance, point and normal. The Names helpers turn results
 * into lists of object names, so order is compared along with content. Results run from nearest to
 * farthest, with the lower collider id first on a tie, which makes the order of creation part of
 * several tests. A node moved after placement is still found at its old place until a step or
 * SyncTransforms.
 */
#include <array>

#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/AllocationCounter.h"

namespace halvorn::testing {
namespace {

class PhysicsQueries : public PhysicsTest {
protected:
    static Lines Names(const std::vector<Collider*>& found) {
        Lines names;
        for (const Collider* collider : found) names.push_back(collider->GetGameObject().Name());
        return names;
    }
    static Lines Names(std::span<Collider* const> found) {
        return Names(std::vector<Collider*>(found.begin(), found.end()));
    }
    static Lines Names(const std::vector<RaycastHit>& hits) {
        Lines names;
        for (const RaycastHit& hit : hits) names.push_back(hit.Object().Name());
        return names;
    }
};

TEST_F(PhysicsQueries, OverlapSphereOrdersByDistanceThenColliderId) {
    Sphere("Tie2", {0.3f, 0, 0}, 0.5f);  // both contain the centre: distance 0, lower id first
    Sphere("Tie1", {-0.3f, 0, 0}, 0.5f);
    Box("Far", {0, 0, 3}, {1, 1, 1});      // 2.5 to its face
    Box("Near", {1.5f, 0, 0}, {1, 1, 1});  // 1.0
    // A trigger whose top is at -1.5, so it sorts between Near at 1.0 and Far at 2.5 when triggers
    // count.
    Box("Zone", {0, -2, 0}, {1, 1, 1}, true);
    Box("Out", {0, 5, 0}, {1, 1, 1});
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 2.6f)),
              (Lines{"Tie2", "Tie1", "Near", "Zone", "Far"}));
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 2.6f, ALL_LAYERS, QueryTriggers::Ignore)),
              (Lines{"Tie2", "Tie1", "Near", "Far"}));

    // The world's default now leaves triggers out, and an explicit argument has to win over it.
    PhysicsSettings sensorsIgnoreTriggers;
    sensorsIgnoreTriggers.DefaultQueryTriggers = QueryTriggers::Ignore;
    ResetWorld(sensorsIgnoreTriggers);
    Box("Zone", {0, -2, 0}, {1, 1, 1}, true);
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 2.6f)), Lines{});
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 2.6f, ALL_LAYERS, QueryTriggers::Collide)),
              (Lines{"Zone"}));
}

TEST_F(PhysicsQueries, AFixedBufferTakesTheFirstInQueryOrderWithoutAllocating) {
    // Creates Enemy19 first and Enemy0 last, so ids run against distance and a buffer filled in
    // creation order would fail.
    for (int i = 20; i-- > 0;)
        Sphere("Enemy" + std::to_string(i), {0.5f * static_cast<float>(i), 0, 3}, 0.2f);
    std::array<Collider*, 5> buffer{};
    Physics().OverlapSphere({0, 0, 3}, 50.0f, buffer);  // warms the query's own buffers
    size_t count = 0;
    {
        ScopedAllocationCount allocations;
        count = Physics().OverlapSphere({0, 0, 3}, 50.0f, buffer);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    ASSERT_EQ(count, 5u);
    EXPECT_EQ(Names(buffer), (Lines{"Enemy0", "Enemy1", "Enemy2", "Enemy3", "Enemy4"}));
    // Enemy0 is at distance 0 and Enemy1 at 0.5 - 0.2 = 0.3, while Enemy2 at 0.8 is out of reach.
    EXPECT_EQ(Physics().OverlapSphere({0, 0, 3}, 0.5f, buffer), 2u) << "fewer found than room";
}

TEST_F(PhysicsQueries, MasksAndParticipationFilter) {
    ObjectTemplate coin{"Coin", [](GameObject& root) { root.AddComponent<SphereCollider>(); }};
    GameObject& player = Sphere("Player", {1, 0, 0}, 0.5f);
    player.SetLayer(7);
    GameObject& other = Sphere("Second", {-1, 0, 0}, 0.5f);
    other.SetLayer(28);
    Sphere("Ground", {0, -1, 0}, 0.5f);
    Sphere("Off", {0, 1, 0}, 0.5f).GetComponent<Collider>()->SetEnabled(false);
    Sphere("Hidden", {0, 0, 1}, 0.5f).SetActive(false);
    // The coin is spawned within reach and returned to the pool at once, after which queries must
    // pass over it like the disabled and the inactive sphere.
    world.Pool().Return(*world.Pool().Spawn(coin, {0, 0, -1}, Quaternion::Identity()).Get());
    // The mask has one bit per layer: 0x10000080 sets bits 7 and 28. The spheres found all lie 0.5
    // from the centre, so they come in order of creation.
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 1.0f, 0x10000080u)),
              (Lines{"Player", "Second"}));
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 1.0f, 0x10000000u)), (Lines{"Second"}));
    EXPECT_EQ(Names(Physics().OverlapSphere(Vector3::Zero(), 1.0f)), (Lines{"Player", "Second", "Ground"}));
    EXPECT_TRUE(Physics().CheckSphere({1, 0, 0}, 0.1f, 1u << 7));
    EXPECT_FALSE(Physics().CheckSphere({1, 0, 0}, 0.1f, 1u << 28));
}

TEST_F(PhysicsQueries, OverlapCapsuleOrdersByDistanceFromTheSegment) {
    // A magnet's capsule: from the magnet up three metres.
    Sphere("High", {0.9f, 2.5f, 0}, 0.2f);      // 0.7 from the segment
    Sphere("Low", {0.5f, 0.5f, 0}, 0.2f);       // 0.3
    Box("Below", {0, -0.6f, 0}, {1, 1, 1});     // 0.1 under the segment's start
    // Its distance to either end is about 1.35, over the radius of 1, so it is found only when the
    // whole segment is measured.
    Box("Beside", {1.4f, 1.5f, 0}, {1, 1, 1});  // 0.9 from the segment's middle, farther from its ends
    GameObject& log = Make("Log");              // a capsule across the segment, 0.8 from it
    log.GetTransform().SetPosition({0, 1.5f, 1});
    auto& logShape = log.AddComponent<CapsuleCollider>();
    logShape.SetRadius(0.2f);
    logShape.SetDirection(CapsuleDirection::X);
    Sphere("Aside", {2, 1, 0}, 0.2f);
    EXPECT_EQ(Names(Physics().OverlapCapsule(Vector3::Zero(), {0, 3, 0}, 1.0f)),
              (Lines{"Below", "Low", "High", "Log", "Beside"}));
    std::array<Collider*, 1> one{};
    EXPECT_EQ(Physics().OverlapCapsule(Vector3::Zero(), {0, 3, 0}, 1.0f, one), 1u);
    EXPECT_EQ(one[0]->GetGameObject().Name(), "Below");
}

TEST_F(PhysicsQueries, RaycastFindsTheNearestHitAndIgnoresWhatItStartsIn) {
    // This trigger encloses the origin, so rays from there start inside it and must report the
    // crate instead.
    Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    Box("Crate", {0, 0, 5}, {1, 1, 1});
    Box("Twin", {0, 0, 5}, {1, 1, 1});
    Box("Cliff", {0, 0, 500}, {10, 10, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast(Vector3::Zero(), {0, 0, 1}, hit));
    EXPECT_EQ(hit.Object().Name(), "Crate") << "the twin at the same distance has the higher id";
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.Point, {0, 0, 4.5f}, 1e-4f));
    EXPECT_TRUE(Near(hit.Normal, {0, 0, -1}, 1e-5f));

    EXPECT_FALSE(Physics().Raycast(Vector3::Zero(), {0, 0, 1}, hit, 4.4f));
    ASSERT_TRUE(Physics().Raycast({0, 0, 10}, {0, 0, 1}, hit)) << "no length limit";
    EXPECT_EQ(hit.Object().Name(), "Cliff");
    EXPECT_NEAR(hit.Distance, 489.5f, 1e-2f);
    // A mask of 0 selects no layer, so the ray finds nothing although the crate is in its path.
    EXPECT_FALSE(Physics().Raycast({0, 0, 10}, {0, 0, -1}, hit, PhysicsWorld::INFINITE_DISTANCE, 0u));
    ASSERT_TRUE(Physics().Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.Object().Name(), "Crate");
    ASSERT_TRUE(Physics().Raycast({0, 0, 10}, {0, 0, -1}, hit, 100, ALL_LAYERS, QueryTriggers::Collide));
    EXPECT_EQ(hit.Object().Name(), "Crate");
    // From z = 3 the ray heads away from the crate and meets the zone's face at 2, so the trigger
    // is the first hit here.
    ASSERT_TRUE(Physics().Raycast({0, 0, 3}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.Object().Name(), "Zone") << "entered from outside, a trigger is hit";
    EXPECT_FALSE(Physics().Raycast({0, 0, 3}, {0, 0, -1}, hit, 100, ALL_LAYERS, QueryTriggers::Ignore));
}

TEST_F(PhysicsQueries, AShortSphereSweepReportsWhatItStartsInAtTheNearestPoint) {
    Box("Wall", {0, 0, 0.8f}, {4, 2, 0.2f});            // face at 0.7: 0.2 beyond the sphere, out of reach
    Box("Crate", {0.6f, 0, 0.1f}, {0.4f, 0.4f, 0.4f});  // overlaps the start: nearest point (0.4, 0, 0)
    Sphere("Mine", {-0.3f, 0, 0}, 0.4f);                // holds the sweep's start
    Sphere("Ahead", {0, 0, 0.65f}, 0.1f);               // 0.05 ahead of the sphere
    // A sphere of radius 0.5 moving 0.1 along z reaches 0.6. What it overlaps at the start has
    // distance 0, and Crate precedes Mine by its lower id.
    const std::vector<RaycastHit> hits = Physics().SphereCastAll(Vector3::Zero(), 0.5f, {0, 0, 1}, 0.1f);
    EXPECT_EQ(Names(hits), (Lines{"Crate", "Mine", "Ahead"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_TRUE(Near(hits[0].Point, {0.4f, 0, 0}, 1e-5f));
    // For an overlap at the start the normal is the reverse of the sweep direction, not that of
    // the nearest face, which would point along -x.
    EXPECT_TRUE(Near(hits[0].Normal, {0, 0, -1}, 1e-6f));
    EXPECT_EQ(hits[1].Distance, 0.0f);
    EXPECT_TRUE(Near(hits[1].Point, Vector3::Zero(), 1e-6f)) << "the sweep's start lies inside the mine";
    EXPECT_NEAR(hits[2].Distance, 0.05f, 1e-4f);
    EXPECT_TRUE(Near(hits[2].Point, {0, 0, 0.55f}, 1e-4f));

    std::array<RaycastHit, 2> two{};
    ScopedAllocationCount allocations;
    EXPECT_EQ(Physics().SphereCastAll(Vector3::Zero(), 0.5f, {0, 0, 1}, 0.1f, two), 2u);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(two[1].Object().Name(), "Mine");
}

TEST_F(PhysicsQueries, APhysicsWorldAddedLateTakesInWhatIsAlreadyLive) {
    // A separate world without the module, so the objects exist before physics does. Adding the
    // module has to gather the enabled collider and pass over the disabled one.
    World late;
    GameObject& crate = late.CreateObject("Crate");
    crate.AddComponent<BoxCollider>();
    late.CreateObject("Off").AddComponent<SphereCollider>().SetEnabled(false);
    EXPECT_EQ(PhysicsWorld::Of(late), nullptr);
    auto& physics = late.AddModule<PhysicsWorld>(late);
    EXPECT_EQ(PhysicsWorld::Of(late), &physics);
    EXPECT_EQ(Names(physics.OverlapSphere(Vector3::Zero(), 1.0f)), (Lines{"Crate"}));
}

TEST_F(PhysicsQueries, QueriesSeeNodeWritesAtTheNextStepOrWhenSynced) {
    GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    // The collider was added with the node at the origin, and this write alone does not move it
    // for queries.
    crate.GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics().CheckSphere(Vector3::Zero(), 0.1f));
    Physics().SyncTransforms();
    EXPECT_FALSE(Physics().CheckSphere(Vector3::Zero(), 0.1f));
    EXPECT_TRUE(Physics().CheckSphere({10, 0, 0}, 0.1f));
    crate.GetTransform().SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_TRUE(Physics().CheckSphere({20, 0, 0}, 0.1f));
}

// One row per shape: the builder adds a single collider to an empty object, and the points are
// world positions worked out from the shape's dimensions.
struct ShapeCase {
    const char* Name;
    std::function<void(GameObject&)> Build;
    Vector3 Outside;         // a point outside the shape
    Vector3 NearestOutside;  // the shape's point nearest to it
    Vector3 Inside;
    Vector3 RayFrom;  // a ray along +z from here
    float RayDistance;
};

TEST_F(PhysicsQueries, EveryShapeAnswersClosestPointRaysAndSweeps) {
    const float root2 = std::sqrt(2.0f);
    const float skin = 0.04f;  // the rounding of convex hulls
    const ShapeCase cases[] = {
        {"box turned 45 degrees",
         [](GameObject& o) {
             // Turned by 45 degrees, a box of half extent 1 has its edges on the x and z axes at
             // sqrt(2) = 1.414, so the ray travels 5 - 1.414 = 3.586.
             o.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
             o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
         },
         {3, 0, 0},
         {root2, 0, 0},
         {0.9f, 0, 0},
         {0, 0, -5},
         5 - root2},
        {"sphere off centre",
         [](GameObject& o) {
             auto& sphere = o.AddComponent<SphereCollider>();
             sphere.SetRadius(0.5f);
             sphere.SetCenter({0, 0, 1});
         },
         {0, 2, 1},
         {0, 0.5f, 1},
         {0, 0, 1.4f},
         {0, 0, -5},
         5.5f},
        {"capsule along x",
         [](GameObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.SetRadius(0.5f);
             // The height includes the round ends: half of 3 puts the tip at 1.5, and the ray at x
             // = 1 still meets the full radius of 0.5.
             capsule.SetHeight(3);
             capsule.SetDirection(CapsuleDirection::X);
         },
         {3, 0, 0},
         {1.5f, 0, 0},
         {1.2f, 0, 0},
         {1, 0, -5},
         4.5f},
        {"convex pyramid",
         [](GameObject& o) {
             // At y = 0.3 the sloping face is at z = -0.7. The rounding of 0.04 is measured square
             // to a 45 degree slope, which along the ray becomes 0.04 * sqrt(2) = 0.057, so the
             // ray travels 5 - 0.7 - 0.057 = 4.243.
             o.AddComponent<ConvexCollider>().SetPoints(
                 {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}});
         },
         {0, 3, 0},
         {0, 1 + skin, 0},
         {0, 0.5f, 0},
         {0, 0.3f, -5},
         5 - 0.7f - skin * root2},
    };
    for (const ShapeCase& test : cases) {
        SCOPED_TRACE(test.Name);
        ResetWorld();
        GameObject& object = Make("Shape");
        test.Build(object);
        const Collider& collider = *object.GetComponent<Collider>();
        EXPECT_TRUE(Near(collider.ClosestPoint(test.Outside), test.NearestOutside, 2e-3f));
        // A point within the solid is its own closest point; it is not pushed out to the surface.
        EXPECT_EQ(collider.ClosestPoint(test.Inside), test.Inside);

        RaycastHit hit;
        ASSERT_TRUE(Physics().Raycast(test.RayFrom, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.Distance, test.RayDistance, 2e-3f);
        EXPECT_LT(hit.Normal.z, -0.5f) << "facing the ray";
        EXPECT_TRUE(Near(collider.ClosestPoint(hit.Point), hit.Point, 2e-3f)) << "on the surface";

        // A sphere swept straight at the nearest point stops a radius short of it.
        const Vector3 toward = (test.NearestOutside - test.Outside).Normalized();
        // Starting 2 m behind the outside point keeps the swept sphere of 0.25 clear of the shape,
        // so the distance is not the 0 of an initial overlap.
        const Vector3 start = test.Outside - toward * 2.0f;
        const std::vector<RaycastHit> swept = Physics().SphereCastAll(start, 0.25f, toward, 100);
        ASSERT_EQ(swept.size(), 1u);
        EXPECT_NEAR(swept[0].Distance, Vector3::Distance(start, test.NearestOutside) - 0.25f, 2e-3f);
        EXPECT_TRUE(Near(swept[0].Point, test.NearestOutside, 2e-3f));
        EXPECT_TRUE(Near(swept[0].Normal, -toward, 2e-3f));
    }
}

}  // namespace
}  // namespace halvorn::testing
