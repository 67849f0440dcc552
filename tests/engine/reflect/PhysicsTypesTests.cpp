/*
 * Physics components are described in scene JSON, and the tests check that the values arrive and
 * that bad ones are reported under their field. The first test also runs the simulation, so that
 * loaded shapes and bodies are seen to work together and not just to hold the right numbers. The
 * second one feeds in one faulty component at a time.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/assets/ContentTest.h"

namespace halvorn {
namespace {

class PhysicsTypes : public testing::ContentTest {};

TEST_F(PhysicsTypes, ABodyFromContentFallsOntoAFloorFromContent) {
    // The floor is 1 thick and centred at y = -0.5, so its top is at 0. The hero falls along x = 0
    // with a radius of 0.4, while the zone begins at x = 2.5 and the rock ends at -3, so neither
    // can disturb the landing.
    Scene(R"([
        {"id": "floor", "name": "Floor", "position": [0, -0.5, 0], "components": [
          {"type": "BoxCollider", "fields": {"Size": [20, 1, 20], "Navigation": "Walkable",
            "Material": {"Friction": 0.9}}}]},
        {"id": "zone", "name": "Zone", "position": [4, 0, 0], "components": [
          {"type": "SphereCollider", "fields": {"IsTrigger": true, "Radius": 1.5, "Center": [0, 1, 0]}}]},
        {"id": "rock", "name": "Rock", "position": [-4, 0.5, 0], "components": [
          {"type": "ConvexCollider", "fields": {"Points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]],
            "Navigation": "Obstacle", "Material": {"Bounciness": 0.5, "Friction": 0.2}}}]},
        {"id": "hero", "name": "Hero", "position": [0, 3, 0], "components": [
          {"type": "Rigidbody", "fields": {"Mass": 70, "Constraints": 56, "ContinuousCollision": true,
            "MaxAngularSpeed": 90}},
          {"type": "CapsuleCollider", "fields": {"Radius": 0.4, "Height": 1.8, "Direction": "Y",
            "Center": [0, 0.9, 0]}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    // Physics joins after the scene is loaded, so the fall below also shows that it takes in
    // components that were there before it.
    world.AddModule<PhysicsWorld>(world);

    const BoxCollider* floor = Get<BoxCollider>("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Size(), Vector3(20, 1, 20));
    EXPECT_EQ(floor->Navigation, NavRole::Walkable);
    // 0.9 has no exact float form, so such values are compared with a small tolerance, while 0.5,
    // 1.5 or 70 are exact and compared as they are.
    EXPECT_FLOAT_EQ(floor->Material().Friction, 0.9f);
    EXPECT_EQ(floor->Material().Bounciness, PhysicsMaterial{}.Bounciness);  // left out: the default
    EXPECT_FALSE(floor->IsTrigger());

    const SphereCollider* zone = Get<SphereCollider>("Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_EQ(zone->Radius(), 1.5f);
    EXPECT_EQ(zone->Center(), Vector3(0, 1, 0));

    const ConvexCollider* rock = Get<ConvexCollider>("Rock");
    ASSERT_NE(rock, nullptr);
    // Must hold before the index 3 below is used.
    ASSERT_EQ(rock->Points().size(), 4u);
    EXPECT_EQ(rock->Points()[3], Vector3(0, 0, 1));
    EXPECT_EQ(rock->Navigation, NavRole::Obstacle);
    EXPECT_EQ(rock->Material().Bounciness, 0.5f);
    EXPECT_FLOAT_EQ(rock->Material().Friction, 0.2f);

    const Rigidbody* body = Get<Rigidbody>("Hero");
    const CapsuleCollider* capsule = Get<CapsuleCollider>("Hero");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(body->Mass(), 70.0f);
    // The 56 in the content is 8 + 16 + 32 and has to equal the named constant. With its rotation
    // frozen the capsule can't tip over, which the resting height below relies on.
    EXPECT_EQ(body->Constraints(), FREEZE_ROTATION);
    EXPECT_TRUE(body->ContinuousCollision());
    EXPECT_EQ(body->MaxAngularSpeed(), 90.0f);
    EXPECT_TRUE(body->UseGravity());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    EXPECT_EQ(capsule->Direction(), CapsuleDirection::Y);
    EXPECT_FLOAT_EQ(capsule->Center().y, 0.9f);

    // A fall of 3 units takes about 0.8 seconds under earth-like gravity, so two seconds leave
    // time to come to rest.
    Seconds(2.0f);
    // Collider and body were declared as separate components, and physics has to join them because
    // they sit on the same object.
    EXPECT_EQ(capsule->AttachedRigidbody(), body);
    // The capsule's bottom is at the node, so the hero comes to rest with its node on the floor's top.
    EXPECT_NEAR(body->Position().y, 0.0f, 0.05f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTypes, BadPhysicsFieldsAreReportedWithTheirField) {
    struct Case {
        const char* fields;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Rigidbody", "fields": {"Constraints": 300}})",
         "Rigidbody.Constraints: expected a whole number 0..255, got 300"},
        {R"({"type": "Rigidbody", "fields": {"Constraints": -1}})",
         "Rigidbody.Constraints: expected a whole number 0..255, got -1"},
        {R"({"type": "BoxCollider", "fields": {"Navigation": "Floor"}})", "BoxCollider.Navigation"},
        {R"({"type": "CapsuleCollider", "fields": {"Direction": "W"}})", "CapsuleCollider.Direction"},
        {R"({"type": "SphereCollider", "fields": {"Material": {"Grip": 1}}})", "SphereCollider.Material"},
    };
    for (const Case& test : cases) {
        // Starts each case with an empty report, or a message left from an earlier case could
        // satisfy the search.
        report = ContentReport();
        Scene(std::string(R"([{"id": "thing", "name": "Thing", "components": [)") + test.fields + "]}]");
        // The failing JSON is printed with the report, as the loop gives no other hint which case
        // it was.
        EXPECT_NE(report.ToString().find(test.expected), std::string::npos) << test.fields << "\n"
                                                                            << report.ToString();
    }
}

}  // namespace
}  // namespace halvorn
