/*
 * Drives rigid bodies through a live world and compares their velocities, positions and rotations
 * with values worked out by hand. A test places a body, writes a velocity, force, move or node
 * pose, advances time with Frames or Seconds and reads the result back from the body or its node.
 * The expected numbers take one frame as one physics step of 0.02 s, so another step length would
 * break them. Timing matters as much as size: impulses show at once, while moves and node writes
 * wait for the next step.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace halvorn::testing {
namespace {

class PhysicsBodies : public PhysicsTest {
protected:
    // A floating ball of 0.5 m, 2 kg, no gravity: its inertia is 2/5 m r^2 = 0.2.
    Rigidbody& FloatingBall(std::string name = "Ball", Vector3 at = {}) {
        GameObject& ball = Sphere(std::move(name), at, 0.5f);
        auto& body = Body(ball);
        body.SetMass(2);
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(PhysicsBodies, AngularVelocityIsInDegreesPerSecond) {
    auto& body = FloatingBall();
    body.SetAngularVelocity({0, 90, 0});
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, 90, 0}, 1e-3f));
    Seconds(1);
    EXPECT_NEAR(Quaternion::Angle(body.Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 3.0f);

    body.SetAngularVelocity({0, 0, 1000});
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, 0, 400}, 1e-2f)) << "capped at MaxAngularSpeed";
}

// The same 4 along x on a 2 kg ball gives 0.04, 0.08, 2 and 4 m/s in table order.
TEST_F(PhysicsBodies, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode Mode;
        float ExpectedSpeed;
    } cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},  // over one step, divided by the mass
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Mode));
        // Every case places its ball at the origin, so without a fresh world it would overlap the
        // ball of the case before.
        ResetWorld();
        auto& body = FloatingBall();
        body.AddForce({4, 0, 0}, test.Mode);
        Frames(1);
        EXPECT_TRUE(Near(body.Velocity(), {test.ExpectedSpeed, 0, 0}, 1e-4f));
        EXPECT_TRUE(Near(body.AngularVelocity(), Vector3::Zero(), 1e-4f)) << "at the centre of mass";
    }
}

TEST_F(PhysicsBodies, TorqueImpulseSpinsByItOverTheInertia) {
    auto& body = FloatingBall();
    body.AddTorque({0, 0.1f, 0}, ForceMode::Impulse);  // 0.1 / 0.2 = 0.5 rad/s
    // Read without a step in between, since an impulse changes the velocity at once; 0.5 rad/s is
    // about 28.65 degrees per second.
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, 0.5f * Mathf::RAD2DEG, 0}, 0.01f));
    EXPECT_TRUE(Near(body.Velocity(), Vector3::Zero(), 1e-6f));
}

TEST_F(PhysicsBodies, GravitySwitchAndFrozenAxesHoldTheBody) {
    auto& floating = FloatingBall("Floating", {0, 5, 0});
    GameObject& rail = Sphere("Rail", {3, 5, 0}, 0.5f);
    auto& railBody = Body(rail);
    railBody.SetConstraints(FREEZE_POSITION_Y);
    // The 3 m/s upward runs along the frozen axis and must not show, while 1 m/s along x takes the
    // rail from 3 to 4 within the second.
    railBody.SetVelocity({1, 3, 0});
    GameObject& faller = Sphere("Faller", {-3, 5, 0}, 0.5f);
    auto& fallerBody = Body(faller);
    Seconds(1);
    EXPECT_NEAR(floating.Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(railBody.Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(railBody.Position().x, 4.0f, 1e-3f) << "free axes keep moving";
    // The formula gives 0.095. Updating velocity before position over 50 steps would fall 5.003 m
    // instead of 4.905 m, a gap the tolerance has to cover.
    EXPECT_NEAR(fallerBody.Position().y, 5.0f - 0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsBodies, SwitchingKinematicEitherWayLeavesTheBodyAtRest) {
    GameObject& item = Sphere("Item", {0, 10, 0}, 0.2f);
    auto& body = Body(item);
    body.SetVelocity({5, 0, 0});
    Frames(10);
    body.SetKinematic(true);
    EXPECT_TRUE(Near(body.Velocity(), Vector3::Zero(), 1e-6f));
    // Two old velocities could now come back when the body turns dynamic again, the 5 m/s from
    // before the switch and this one; neither may.
    body.SetVelocity({7, 7, 7});
    const Vector3 held = item.GetTransform().Position();
    Frames(10);
    EXPECT_EQ(item.GetTransform().Position(), held) << "kinematic: velocity writes do nothing";

    item.GetTransform().SetPosition({0, 20, 0});  // carried somewhere, then let go
    body.SetKinematic(false);
    Frames(1);
    EXPECT_TRUE(Near(body.Velocity(), {0, -9.81f * 0.02f, 0}, 1e-3f)) << "no stale velocity from before";
    EXPECT_NEAR(item.GetTransform().Position().x, 0.0f, 1e-5f);
}

// A requested move waits for the next step and then covers the whole distance. The bodies are 5 m
// apart in z so that their parallel moves do not touch.
TEST_F(PhysicsBodies, MovePositionReachesTheTargetInOneStepForBothKinds) {
    GameObject& miner = Sphere("Miner", {0, 0, 0}, 0.3f);
    auto& kinematic = Body(miner, true);
    auto& dynamic = FloatingBall("Agent", {0, 0, 5});
    kinematic.MovePosition({1, 0, 0});
    kinematic.MoveRotation(Quaternion::Euler(0, 90, 0));
    dynamic.MovePosition({1, 0, 5});
    EXPECT_EQ(miner.GetTransform().Position(), Vector3::Zero()) << "applied by the next step";
    Frames(1);
    EXPECT_EQ(kinematic.Position(), (Vector3{1, 0, 0}));
    EXPECT_NEAR(Quaternion::Angle(kinematic.Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(kinematic.Velocity(), {1.0f / 0.02f, 0, 0}, 1e-2f)) << "the speed it moved at";
    EXPECT_TRUE(Near(dynamic.Position(), {1, 0, 5}, 1e-5f));
    // With no new target the body stays put, and the 50 m/s derived from the last move must fall
    // back to zero.
    Frames(1);
    EXPECT_TRUE(Near(kinematic.Velocity(), Vector3::Zero(), 1e-5f));
}

TEST_F(PhysicsBodies, NodeWritesTeleportDynamicBodiesWhichKeepTheirVelocity) {
    auto& body = FloatingBall();
    body.SetVelocity({1, 0, 0});
    Frames(1);
    // The body had drifted to x = 0.02. The write replaces that position, and the next step adds 1
    // m/s * 0.02 s to the new one, giving 10.02.
    body.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(body.Position(), {10.02f, 0, 0}, 1e-4f));
}

TEST_F(PhysicsBodies, ATeleportDropsOldContactsInsteadOfFlingingTheBody) {
    Floor();
    // Others resting on the floor, so that the broadphase clears stale pairs only a few at a time.
    for (int i = 0; i < 40; ++i)
        Body(Sphere("Other", {-8.0f + 0.4f * static_cast<float>(i), 0.5f, 3}, 0.15f));
    GameObject& ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    auto& body = Body(ball);
    Seconds(1);
    // The floor spans y from -1 to 0, so the ball's top at -2.5 lies 1.5 m below its underside. A
    // contact kept from the old place would still push the ball, and it would not simply be
    // falling one step later.
    ball.GetTransform().SetPosition({0, -3, 0});  // straight down through the floor, out of it
    Frames(1);
    EXPECT_LT(body.Velocity().y, 0.0f);
    EXPECT_LT(ball.GetTransform().Position().y, -3.0f);
}

TEST_F(PhysicsBodies, BodiesUnderMovingParentsFollowAndWriteBackWorldPoses) {
    Floor();
    GameObject& truck = Make("Truck");
    truck.GetTransform().SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    GameObject& crate = Box("Crate", {5, 2, 1}, {1, 1, 1});
    crate.GetTransform().SetParent(&truck.GetTransform());
    Body(crate);
    Seconds(2);
    EXPECT_TRUE(Near(crate.GetTransform().Position(), {5, 0.5f, 1}, 0.02f));
    // The world offset of +1 in z becomes -1 in x in the frame of a truck turned 90 degrees about
    // y.
    EXPECT_TRUE(Near(crate.GetTransform().LocalPosition(), {-1, 0.5f, 0}, 0.02f))
        << "world pose written under the parent";

    truck.GetTransform().SetPosition({-5, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(crate.GetTransform().Position(), {-5, 0.5f, 1}, 0.02f));
}

// The impulse is scaled by 1 - distance / radius, measured to the ball's centre, then divided by
// the mass of 2: at 1 m 10 * 0.8 / 2 = 4 m/s, at 3 m 10 * 0.4 / 2 = 2 m/s, and at 6 m, beyond the
// radius of 5, nothing.
TEST_F(PhysicsBodies, ExplosionForceFadesWithDistanceToNothingAtTheRadius) {
    auto& nearBody = FloatingBall("Near", {1, 0, 0});
    auto& midBody = FloatingBall("Mid", {0, 0, -3});
    auto& farBody = FloatingBall("Far", {6, 0, 0});
    for (Rigidbody* body : {&nearBody, &midBody, &farBody})
        body->AddExplosionForce(10, Vector3::Zero(), 5, 0, ForceMode::Impulse);
    EXPECT_TRUE(Near(nearBody.Velocity(), {10 * (1 - 1.0f / 5) / 2, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(midBody.Velocity(), {0, 0, -10 * (1 - 3.0f / 5) / 2}, 1e-4f));
    EXPECT_TRUE(Near(farBody.Velocity(), Vector3::Zero(), 1e-6f));

    nearBody.SetVelocity(Vector3::Zero());
    nearBody.AddExplosionForce(10, Vector3::Zero(), 5, 1, ForceMode::Impulse);
    EXPECT_GT(nearBody.Velocity().y, 0.0f) << "the upwards modifier lifts";
}

TEST_F(PhysicsBodies, TheCentreOfMassIsTheVolumeCentreOfTheSolids) {
    GameObject& hammer = Make("Hammer");
    auto& body = Body(hammer);
    body.SetUseGravity(false);
    Box("Handle", {0, 0, 0}, {1, 1, 1}).GetTransform().SetParent(&hammer.GetTransform());
    Box("Head", {3, 0, 0}, {2, 1, 1}).GetTransform().SetParent(&hammer.GetTransform());
    // Volumes 1 and 2: the centre of mass is at x = 2; half a turn (a little less, for the angular drag)
    // swings the node round it to x = 4.
    body.SetAngularVelocity({0, 180, 0});
    // The centre is (1 * 0 + 2 * 3) / 3 = 2. Averaging the two box centres without their volumes
    // would give 1.5 and bring the node to x = 3, outside the tolerance.
    Seconds(1);
    EXPECT_TRUE(Near(hammer.GetTransform().Position(), {4, 0, 0}, 0.25f));
}

TEST_F(PhysicsBodies, ABodyThatStopsTakingPartLeavesItsCollidersStatic) {
    GameObject& crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
    auto& body = Body(crate);
    auto& box = *crate.GetComponent<Collider>();
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    EXPECT_FALSE(box.IsStatic());
    // This move is still pending when the body is disabled; it must be dropped, or the body would
    // jump to x = 3 once enabled again.
    body.MovePosition({3, 3, 3});
    body.SetEnabled(false);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box.IsStatic());
    Seconds(1);
    EXPECT_EQ(crate.GetTransform().Position(), (Vector3{0, 5, 0}));
    EXPECT_TRUE(Physics().CheckSphere({0, 5, 0}, 0.1f));
    body.SetEnabled(true);
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    Frames(10);
    EXPECT_LT(crate.GetTransform().Position().y, 5.0f);
    EXPECT_EQ(crate.GetTransform().Position().x, 0.0f) << "a move asked before leaving is forgotten";
}

TEST_F(PhysicsBodies, VelocitySetBeforeJoiningIsAppliedWhenItJoins) {
    GameObject& shot = Sphere("Shot", {0, 0, 0}, 0.1f);
    // The object is inactive when the body is added, so the component has to hold the velocity
    // until activation brings it into the simulation.
    shot.SetActive(false);
    auto& body = Body(shot);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 10});
    EXPECT_TRUE(Near(body.Velocity(), {0, 0, 10}, 0));
    shot.SetActive(true);
    Frames(1);
    EXPECT_TRUE(Near(body.Position(), {0, 0, 0.2f}, 1e-4f));
}

// No rigid body is involved: the parent's scale has to reach a plain collider. The probe covers x
// from 0.8 to 1.0, outside the half extent of 0.5 and inside the doubled one.
TEST_F(PhysicsBodies, NodeScaleScalesColliders) {
    GameObject& pile = Make("Pile");
    GameObject& rock = Box("Rock", {0, 0, 0}, {1, 1, 1});
    rock.GetTransform().SetParent(&pile.GetTransform());
    EXPECT_FALSE(Physics().CheckSphere({0.9f, 0, 0}, 0.1f));
    pile.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_FALSE(Physics().CheckSphere({0.9f, 0, 0}, 0.1f)) << "queries see it at the next step";
    Frames(1);
    EXPECT_TRUE(Physics().CheckSphere({0.9f, 0, 0}, 0.1f));
    EXPECT_NEAR(rock.GetComponent<Collider>()->WorldShape().HalfExtents.x, 1.0f, 1e-6f);
}

class PhysicsFriction : public PhysicsTest {
protected:
    // A character-like body on the floor whose movement code writes 4 m/s along x every step, as the
    // player's does; returns how far it went in one second.
    float DistanceInOneSecond(PhysicsMaterial material) {
        ResetWorld();
        Floor();
        GameObject& walker = Make("Walker");
        // Starting at x = -8 leaves room: 1.5 s at 4 m/s ends near x = -2, still on the floor.
        walker.GetTransform().SetPosition({-8, 1, 0});
        auto& capsule = walker.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2);
        capsule.SetMaterial(material);
        Rigidbody& body = Body(walker);
        body.SetConstraints(FREEZE_ROTATION);
        struct Push : Component {
            Rigidbody* Target = nullptr;
            void OnPhysicsStep() override {
                Vector3 velocity = Target->Velocity();
                // The vertical part is passed through so that gravity and the floor keep acting on
                // it. As x is rewritten every step, friction shows only as the speed lost within a
                // step.
                Target->SetVelocity({4, velocity.y, 0});
            }
        };
        walker.AddComponent<Push>().Target = &body;
        Seconds(0.5f);  // settle on the floor
        float start = walker.GetTransform().Position().x;
        Seconds(1.0f);
        return walker.GetTransform().Position().x - start;
    }
};

// The capsule's own friction is 0 in both runs and only the combine rule differs. Averaging lets
// the floor's friction through, while the minimum with 0 is 0, so 4 m/s for one second gives 4 m.
TEST_F(PhysicsFriction, ACharacterWithMinimumCombineIsNotSlowedByTheFloor) {
    float averaged = DistanceInOneSecond(PhysicsMaterial{.Friction = 0.0f});
    float minimum =
        DistanceInOneSecond(PhysicsMaterial{.Friction = 0.0f, .Combine = FrictionCombine::Minimum});
    EXPECT_LT(averaged, 3.95f);  // the floor's share of the average takes speed off every step
    EXPECT_NEAR(minimum, 4.0f, 0.02f);
}

}  // namespace
}  // namespace halvorn::testing
