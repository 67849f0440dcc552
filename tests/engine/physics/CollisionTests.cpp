/*
 * Runs falling, driven and pushed bodies against floors, walls and each other, and checks where
 * they end up and which contacts were reported. Listeners attached before the contact write into
 * one journal, which Take hands over as lines, so both the number and the order of the reports are
 * compared. Two small components act from inside the simulation: one rewrites a velocity every
 * step, the other destroys an object from within its collision callback.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace halvorn::testing {
namespace {

// Drives a body along the ground every step as the player's movement does: horizontal speed set, the
// vertical speed left to gravity.
class DriveEveryStep : public Component {
public:
    explicit DriveEveryStep(Vector3 velocity) : _velocity(velocity) {}
    void OnPhysicsStep() override {
        auto& body = *GetComponent<Rigidbody>();
        body.SetVelocity({_velocity.x, body.Velocity().y, _velocity.z});
    }

private:
    Vector3 _velocity;
};

// Destroys one side of a contact while that contact is being reported: the object hit when the
// flag is true, its own object otherwise.
class DestroyOnHit : public Component {
public:
    explicit DestroyOnHit(bool destroyOther) : _destroyOther(destroyOther) {}
    void OnCollisionEnter(const Collision& collision) override {
        GetWorld().Destroy(_destroyOther ? collision.OtherObject() : GetGameObject());
    }

private:
    bool _destroyOther;
};

using PhysicsCollisions = PhysicsTest;

TEST_F(PhysicsCollisions, AFallingBodyLandsOnceAndRests) {
    Listen(Floor());
    GameObject& ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    auto& body = Body(ball);
    auto& listener = Listen(ball);
    Seconds(4);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.Velocity().Length(), 0.0f, 0.01f);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(Take(), (Lines{"Floor hit Ball", "Ball hit Floor"})) << "one contact, however long it rests";

    const Collision& landing = listener.LastCollision;
    EXPECT_NEAR(landing.Normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    EXPECT_NEAR(landing.Point.y, 0.0f, 0.1f) << "a step of the fall may sink it in a little";
    // Falling from 3 to 0.5 is 2.5 m, which gives sqrt(2 * 9.81 * 2.5) = 7.0 m/s. The collision
    // has to carry the speed from before the floor stopped the ball.
    EXPECT_NEAR(landing.RelativeVelocity.y, -std::sqrt(2.0f * 9.81f * 2.5f), 0.5f)
        << "the speed it landed with";
}

TEST_F(PhysicsCollisions, ACharacterWithFrozenTiltPushedIntoAWallStopsAtItUpright) {
    Floor();
    Listen(Wall());
    GameObject& player = Make("Player");
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    // Raising the capsule by half its height puts the node at the feet, which is why standing on
    // the floor reads as y = 0.
    capsule.SetCenter({0, 0.9f, 0});
    auto& body = Body(player);
    body.SetConstraints(FREEZE_ROTATION_X | FREEZE_ROTATION_Z);
    player.AddComponent<DriveEveryStep>(Vector3{4, 0, 1});
    Seconds(2);
    const Vector3 at = player.GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f - 0.4f, 0.03f) << "stopped at the wall face";
    EXPECT_NEAR(at.y, 0.0f, 0.03f) << "on the floor";
    EXPECT_GT(at.z, 1.5f) << "still sliding along the wall";
    EXPECT_GT(player.GetTransform().Up().y, 0.9999f);
    // The wall is reached after about 0.65 s and pressed for the rest of the two seconds, yet
    // steady contact counts as one hit.
    EXPECT_EQ(Take(), (Lines{"Wall hit Player"}));
}

TEST_F(PhysicsCollisions, BounceComesFromTheBouncierSurface) {
    for (float bounciness : {0.0f, 0.8f}) {
        SCOPED_TRACE(bounciness);
        ResetWorld();
        Floor();
        GameObject& grenade = Sphere("Grenade", {0, 3, 0}, 0.2f);
        grenade.GetComponent<Collider>()->SetMaterial({bounciness, 0.6f});
        Body(grenade);
        Seconds(0.8f);  // landed around 0.7 s
        float highest = 0;
        // With a bounciness of 0.8 the fall of 2.8 m rebounds by 0.64 * 2.8 = 1.8 m, and 60 frames
        // cover that peak. Averaging with a floor that does not bounce would give 0.4 and a peak
        // near 0.65 m, below the bound of 1.2.
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            highest = std::max(highest, grenade.GetTransform().Position().y);
        }
        if (bounciness > 0)
            EXPECT_GT(highest, 1.2f);
        else
            EXPECT_LT(highest, 0.3f);
    }
}

TEST_F(PhysicsCollisions, ACapsuleLyingAcrossANarrowBeamRestsOnItsMiddle) {
    Box("Beam", {0, 0.5f, 0}, {0.2f, 1, 4});
    GameObject& log = Make("Log");
    log.GetTransform().SetPosition({0, 2, 0});
    auto& capsule = log.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.2f);
    capsule.SetHeight(3);
    capsule.SetDirection(CapsuleDirection::X);
    Body(log);
    Seconds(1);
    // The beam's top at 1 plus the capsule's radius of 0.2. The capsule's straight part is 2.6
    // long, so the contact on the 0.2 wide beam lies far from both round ends.
    EXPECT_NEAR(log.GetTransform().Position().y, 1.2f, 0.03f);
}

TEST_F(PhysicsCollisions, KinematicBodiesPushDynamicOnesAndNeverTouchStatics) {
    Floor();
    Wall();
    GameObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Body(crate);
    GameObject& pusher = Box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
    auto& pusherBody = Body(pusher, true);
    Listen(pusher);
    // A hundred moves of 0.03 m take the pusher from -2 to 1. Its underside is level with the
    // floor's top all the way, and the journal must still name just the crate.
    for (int i = 1; i <= 100; ++i) {
        pusherBody.MovePosition(
            {-2.0f + 0.03f * static_cast<float>(i), 0.5f, 0});  // through the floor's top and on
        Frames(1);
    }
    EXPECT_EQ(pusher.GetTransform().Position(), (Vector3{1, 0.5f, 0}))
        << "nothing pushes a kinematic body back";
    EXPECT_GT(crate.GetTransform().Position().x, 1.4f);
    EXPECT_EQ(Take(), (Lines{"Pusher hit Crate"}));
}

TEST_F(PhysicsCollisions, TheLayerMatrixFiltersEachColliderByItsOwnObjectsLayer) {
    PhysicsSettings settings;
    settings.Layers.SetCollide(3, 0, false);
    ResetWorld(settings);
    Listen(Floor());
    GameObject& ghost = Sphere("Ghost", {-3, 1, 0}, 0.5f);
    ghost.SetLayer(3);
    Body(ghost);
    // A body whose foot is on the ghost layer stands on its torso.
    GameObject& statue = Make("Statue");
    statue.GetTransform().SetPosition({3, 3, 0});
    Body(statue);
    GameObject& torso = Box("Torso", {3, 3, 0}, {1, 1, 1});
    torso.GetTransform().SetParent(&statue.GetTransform());
    GameObject& foot = Box("Foot", {3, 2, 0}, {0.5f, 1, 0.5f});
    foot.GetTransform().SetParent(&statue.GetTransform());
    foot.SetLayer(3);
    Seconds(3);
    EXPECT_LT(ghost.GetTransform().Position().y, -5.0f);
    // The foot reaches 1.5 m below the torso's centre, so if the floor held the foot, the torso
    // would stop at 1.5 instead of 0.5.
    EXPECT_NEAR(torso.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(Take(), (Lines{"Floor hit Torso"}));
}

TEST_F(PhysicsCollisions, ColliderOnAChildOfABodyIsPartOfIt) {
    Floor();
    GameObject& cart = Make("Cart");
    cart.GetTransform().SetPosition({0, 2, 0});
    auto& body = Body(cart);
    GameObject& bed = Box("Bed", {0, 2, 0}, {2, 0.5f, 1});
    // The body was added before this collider existed, so parenting is what makes the collider
    // join it. Half the bed's height of 0.5 then sets the cart's rest height of 0.25.
    bed.GetTransform().SetParent(&cart.GetTransform());
    Seconds(2);
    EXPECT_EQ(bed.GetComponent<Collider>()->AttachedRigidbody(), &body);
    EXPECT_NEAR(cart.GetTransform().Position().y, 0.25f, 0.03f)
        << "the whole body fell and rests on its child";
    EXPECT_EQ(bed.GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(PhysicsCollisions, ContinuousCollisionStopsFastBodiesAtThinWalls) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous);
        ResetWorld();
        // The plate is 0.1 m thick and the bolt covers 3 m a step, going from z = 3 straight to 6,
        // so checking the positions at each step alone does not find an overlap.
        Listen(Box("Plate", {0, 0, 5}, {4, 4, 0.1f}));
        GameObject& bolt = Sphere("Bolt", {0, 0, 0}, 0.1f);
        auto& body = Body(bolt);
        body.SetUseGravity(false);
        body.SetContinuousCollision(continuous);
        body.SetVelocity({0, 0, 150});  // 3 m a step
        Frames(5);
        if (continuous) {
            EXPECT_LT(bolt.GetTransform().Position().z, 5.0f);
            EXPECT_EQ(Take(), (Lines{"Plate hit Bolt"}));
        } else {
            EXPECT_GT(bolt.GetTransform().Position().z, 10.0f) << "passed straight through";
            EXPECT_EQ(Take(), Lines{});
        }
    }
}

TEST_F(PhysicsCollisions, CallbacksMayDestroyEitherSide) {
    Floor();
    GameObject& shell = Sphere("Shell", {-2, 2, 0}, 0.2f);
    Body(shell);
    shell.AddComponent<DestroyOnHit>(false);
    GameObject& target = Box("Target", {2, 0.5f, 0}, {1, 1, 1});
    GameObject& rocket = Sphere("Rocket", {2, 3, 0}, 0.2f);
    Body(rocket);
    rocket.AddComponent<DestroyOnHit>(true);
    // Handles are taken up front because the references to the destroyed objects must not be used
    // after the run, while a handle can still be tested.
    const Ref<GameObject> shellRef = shell.Handle();
    const Ref<GameObject> targetRef = target.Handle();
    Seconds(2);
    EXPECT_FALSE(shellRef);
    EXPECT_FALSE(targetRef);
    EXPECT_LT(rocket.GetTransform().Position().y, 0.3f)
        << "fell on through where the target was, onto the floor";
}

}  // namespace
}  // namespace halvorn::testing
