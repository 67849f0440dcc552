/*
 * Covers projectiles moved by the physics engine: grenades that explode on a fuse or after enough
 * bounces, and empty cases thrown out of a gun. The grenade template takes its fuse and bounce
 * limit from fixture fields, which a test sets before its first throw. Some tests let physics run;
 * the bounce test instead hands contacts straight to the controller, so the number of bounces is
 * exact. Damage to nearby dummies and the return to the pool show when a grenade has gone off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectPool.h"
#include "game/weapons/ExplosiveHitController.h"
#include "game/weapons/PrjMoveBhvPhysicsBody.h"
#include "game/weapons/ProjectileShell.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class ThrownProjectiles : public testing::WeaponScene {
protected:
    static constexpr int GROUND_LAYER = 10;
    static constexpr float GRENADE_MASS = 2.0f;

    ThrownProjectiles() {
        Floor().SetLayer(GROUND_LAYER);
        data.ProjectileTemplate = &grenade;
        data.ProjectileSpeed = 6.0f;
    }

    // Both are read when the grenade's builder runs, not when the fixture is constructed. The fuse
    // test sets them at its start, and its timing holds only if that comes before the first
    // grenade is built.
    float fuse = 3.0f;
    int32_t maxJumps = 2;
    ObjectTemplate& grenade =
        *world.Assets().Create<ObjectTemplate>("templates/Grenade", "Grenade", [this](GameObject& root) {
            root.AddComponent<SphereCollider>().SetRadius(0.15f);
            root.AddComponent<Rigidbody>().SetMass(GRENADE_MASS);
            root.AddComponent<PrjMoveBhvPhysicsBody>();
            auto& explosive = root.AddComponent<ExplosiveHitController>();
            explosive.ExplosionRadius = 2.0f;
            explosive.MaxJumpCount = maxJumps;
            explosive.Lifetime = fuse;
            // This is a mask, while SetLayer takes an index: layer 10 becomes bit 10.
            explosive.GroundLayer = 1u << GROUND_LAYER;
        });
    ObjectTemplate& shell =
        *world.Assets().Create<ObjectTemplate>("templates/Shell", "Shell", [](GameObject& root) {
            root.AddComponent<SphereCollider>().SetRadius(0.05f);
            root.AddComponent<Rigidbody>();
            root.AddComponent<ProjectileShell>().Lifetime = 1.0f;
        });

    // The weapon data is assigned after the spawn and before the first frame, which is when the
    // throw reads its speed.
    ExplosiveHitController& Throw(Vector3 from, Vector3 direction) {
        Ref<ExplosiveHitController> thrown =
            world.Pool().Spawn<ExplosiveHitController>(grenade, from, Quaternion::LookRotation(direction));
        thrown->Data = &data;
        return *thrown;
    }
    static float Lost(const TestHealth& health) { return health.MaxHealth - health.CurrentHealth(); }
    // Fills in only the other collider, which is enough to report a bounce without steering a body
    // into something.
    static Collision ContactWith(GameObject& object) {
        Collision contact;
        contact.Other = object.GetComponent<Collider>();
        return contact;
    }
};

TEST_F(ThrownProjectiles, TheFirstFrameThrowsTheGrenadeWithTheAttacksSpeedOverItsMass) {
    ExplosiveHitController& thrown = Throw({0, 3, 0}, Vector3::Forward());
    Frames(1);
    // 6 over a mass of 2 gives 3 units a second. Gravity changes only y, so z shows the throw
    // alone.
    EXPECT_NEAR(thrown.GetComponent<Rigidbody>()->Velocity().z, data.ProjectileSpeed / GRENADE_MASS, 1e-3f);
}

TEST_F(ThrownProjectiles, TheFuseSetsItOffAndGroundContactsDoNotCountAsBounces) {
    fuse = 1.0f;
    // With a limit of 1, a single counted bounce would explode the grenade, so landing on the
    // floor would show up well before the fuse ends.
    maxJumps = 1;
    // No throwing speed, so it drops straight down and stays within the blast radius of 2 from
    // Near but not from Far.
    data.ProjectileSpeed = 0.0f;
    TestHealth& near = Dummy("Near", {1.5f, 1, 0});
    TestHealth& far = Dummy("Far", {5, 1, 0});
    ExplosiveHitController& thrown = Throw({0, 0.5f, 0}, Vector3::Forward());
    Seconds(0.9f);  // long landed on the floor
    EXPECT_FALSE(world.Pool().IsInPool(thrown.GetGameObject()));
    EXPECT_FLOAT_EQ(Lost(near), 0.0f);
    // Brings the total to 1.1 s, just past the 1 s fuse.
    Seconds(0.2f);
    EXPECT_TRUE(world.Pool().IsInPool(thrown.GetGameObject()));
    EXPECT_FLOAT_EQ(Lost(near), 10.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
}

TEST_F(ThrownProjectiles, ItExplodesOnceAtItsLastAllowedBounceOffAWallOrAnEnemy) {
    TestHealth& near = Dummy("Near", {1.5f, 1, 0});
    GameObject& wall = Block("Wall", {0, 1, 8});
    ExplosiveHitController& thrown = Throw({0, 3, 0}, Vector3::Forward());
    Frames(1);
    // First of the two bounces allowed, so it must not explode yet. The enemy contact below is the
    // second, and it goes off within that call.
    thrown.OnCollisionEnter(ContactWith(wall));
    EXPECT_FALSE(world.Pool().IsInPool(thrown.GetGameObject()));
    thrown.OnCollisionEnter(ContactWith(near.GetGameObject()));
    EXPECT_TRUE(world.Pool().IsInPool(thrown.GetGameObject()));
    EXPECT_FLOAT_EQ(Lost(near), 10.0f);
    // It has already exploded and gone back, so another call must neither deal damage nor return
    // it twice.
    thrown.Explode();
    EXPECT_FLOAT_EQ(Lost(near), 10.0f);
}

TEST_F(ThrownProjectiles, CasesKickedOutTogetherLeaveWithinASecondOfEachOtherNotAllAtOnce) {
    std::vector<Ref<GameObject>> cases;
    for (int i = 0; i < 8; ++i) {
        cases.push_back(world.Pool().Spawn(shell, {static_cast<float>(i), 1, 0}, Quaternion::Identity()));
        // Read before a frame passes, so the kick is given during the spawn.
        const Vector3 kick = cases.back()->GetComponent<Rigidbody>()->Velocity();
        EXPECT_GE(kick.x, 1.5f);
        EXPECT_GE(kick.y, 2.0f);
    }
    // -1 marks a case that is still out. One that never leaves keeps the mark and fails the lower
    // bound below.
    std::vector<float> gone(cases.size(), -1.0f);
    // 80 frames of 0.02 s make 1.6 s, a little beyond the latest time allowed.
    for (int frame = 1; frame <= 80; ++frame) {
        Frames(1);
        for (size_t i = 0; i < cases.size(); ++i)
            if (gone[i] < 0.0f && !cases[i]) gone[i] = static_cast<float>(frame) * 0.02f;
    }
    const auto [first, last] = std::minmax_element(gone.begin(), gone.end());
    // The lifetime of 1 s may vary by half a second either way. One frame of slack covers times
    // that are only sampled once a frame.
    EXPECT_GE(*first, 0.5f - 0.02f);
    EXPECT_LE(*last, 1.5f + 0.02f);
    EXPECT_GT(*last - *first, 0.1f);
}

}  // namespace
}  // namespace halvorn
