/*
 * Follows single projectiles from launch to their return to the pool: plain bullets, bolts that
 * jump between enemies, and arrows held until released. The fixture spawns a projectile straight
 * from the pool and hands it the weapon data, so most tests need no gun. Tests then step time and
 * look at three things: health lost, whether the object is back in the pool, and where it stands.
 * Pooled objects are reused, so several tests also check what a finished flight leaves behind for
 * the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "game/weapons/PrjMoveBhvTarget.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/ProjectileHitControllerJumpingBullet.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class Projectiles : public testing::WeaponScene {
protected:
    // Spawns from the pool, facing along the direction, and returns the controller type asked for.
    // The data is assigned only after the spawn has finished, so nothing that runs during the
    // spawn can rely on it; step frames only after this returns.
    template <class Controller = ProjectileHitController>
    Controller& Shoot(const ObjectTemplate& shot, Vector3 from, Vector3 direction) {
        Ref<Controller> projectile =
            world.Pool().Spawn<Controller>(shot, from, Quaternion::LookRotation(direction));
        projectile->Data = &data;
        return *projectile;
    }

    static float Lost(const TestHealth& health) { return health.MaxHealth - health.CurrentHealth(); }
};

TEST_F(Projectiles, AFiredBulletStrikesTheDummyDealsTheWeaponDamageAndGoesBackToThePool) {
    TestHealth& dummy = Dummy("Dummy", {0, 1, 6});
    MakeGun({0, 1, 0});
    // Changed after the gun is made, so the result also shows that count and damage are read when
    // the shot is fired. One volley of three at 7 each costs 21.
    data.ProjectileCount = 3;
    data.Damage = 7;
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Lost(dummy), 21.0f);
    EXPECT_EQ(world.Pool().InstanceCount(bullet), 3u);
    EXPECT_TRUE(AllBulletsBack());
}

TEST_F(Projectiles, AWallStopsABulletWithoutDamageAndTheDummyBehindItIsSpared) {
    Block("Wall", {0, 1, 3});
    TestHealth& dummy = Dummy("Dummy", {0, 1, 6});
    Shoot(bullet, {0, 1, 0}, Vector3::Forward());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Lost(dummy), 0.0f);
    EXPECT_TRUE(AllBulletsBack());
}

TEST_F(Projectiles, TheRayRunsFromTheLaunchPointSoAnEnemySteppingOntoThePathBehindIsStruck) {
    TestHealth& dummy = Dummy("Dummy", {5, 1, 2});
    ProjectileHitController& shot = Shoot(bullet, {0, 1, 0}, Vector3::Forward());
    // Ten frames of 0.02 s at 25 units a second. The bullet is already past z = 2, so a ray
    // covering just the latest step could not reach the dummy placed there next.
    Frames(10);  // five units flown, two behind it
    ASSERT_FALSE(world.Pool().IsInPool(shot.GetGameObject()));
    dummy.GetTransform().SetPosition({0, 1, 2});
    Frames(2);
    EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
    EXPECT_TRUE(AllBulletsBack());
}

TEST_F(Projectiles, ABulletThatHitsNothingReturnsAtItsLifetimeAndItsNextUseCastsFromTheNewSpawn) {
    ProjectileHitController& first = Shoot(bullet, {0, 1, 0}, Vector3::Forward());
    // The lifetime is about 2 s: the bullet is still out at 1.9 s and back by 2.1 s.
    Seconds(1.9f);
    EXPECT_FALSE(world.Pool().IsInPool(first.GetGameObject()));
    Seconds(0.2f);
    EXPECT_TRUE(world.Pool().IsInPool(first.GetGameObject()));

    // On the line from the first spawn to the second use's position, but not on the second use's path.
    TestHealth& dummy = Dummy("Dummy", {0, 1, 5});
    ProjectileHitController& second = Shoot(bullet, {5, 1, 10}, Vector3::Left());
    // The pool hands back the same object, so a launch point or age left over from the first
    // flight would carry into this one.
    EXPECT_EQ(&second, &first);
    Frames(3);
    EXPECT_FLOAT_EQ(Lost(dummy), 0.0f);
}

TEST_F(Projectiles, APointBlankTargetIsStruckInTheFiringCallAndOneFartherOffWaitsForTheFlight) {
    struct Case {
        float Distance;
        bool StruckAtOnce;
    };
    float x = 0.0f;
    for (const Case& c : {Case{0.5f, true}, Case{0.8f, false}}) {
        SCOPED_TRACE(c.Distance);
        // Nothing is destroyed between cases, so each gun and dummy pair gets its own place 50
        // units along x.
        x += 50.0f;
        TestHealth& dummy = Dummy("Dummy", {x + c.Distance, 1, 0});
        Gun gun = MakeGun({x, 1, 0});
        // With the fire controller off and the target set by hand, the StartAttack call below is
        // the only thing that can fire.
        gun.Fire->SetActive(false);
        gun.Selector->SetTarget(&dummy.GetTransform());
        gun.Object->GetComponent<ProjectileAttack>()->StartAttack();
        // No frame has passed since the call, so a loss here can only come from a strike made
        // during it.
        EXPECT_EQ(Lost(dummy) > 0.0f, c.StruckAtOnce);
    }
}

TEST_F(Projectiles, WithoutAMovementBehaviourABulletLogsStaysPutAndStillAgesOut) {
    ObjectTemplate& still = *world.Assets().Create<ObjectTemplate>(
        "templates/Still", "Still",
        [](GameObject& root) { root.AddComponent<ProjectileHitController>().Lifetime = 1.0f; });
    // Opened before the spawn so that the message is caught whether it comes during the spawn or
    // on a later frame.
    LogCapture log;
    ProjectileHitController& shot = Shoot(still, {0, 1, 0}, Vector3::Forward());
    Seconds(0.5f);
    EXPECT_TRUE(log.Contains("Each projectile needs a movement behaviour"));
    EXPECT_TRUE(testing::Near(shot.GetTransform().Position(), {0, 1, 0}, 1e-5f));
    // 1.1 s in all, just past the 1 s lifetime: ageing goes on although nothing moves the bullet.
    Seconds(0.6f);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
}

// Bolts that home on a target and, after a strike, go on to another enemy within 6 units. Two
// jumps allow three strikes in all.
class JumpingBolt : public Projectiles {
protected:
    ObjectTemplate& bolt =
        *world.Assets().Create<ObjectTemplate>("templates/Bolt", "Bolt", [](GameObject& root) {
            root.AddComponent<PrjMoveBhvTarget>();
            auto& controller = root.AddComponent<ProjectileHitControllerJumpingBullet>();
            controller.Lifetime = 5.0f;
            controller.JumpCount = 2;
            controller.JumpDistance = 6.0f;
            controller.EnemyLayerMask = ENEMIES;
        });

    ProjectileHitControllerJumpingBullet& Launch(TestHealth& target) {
        data.ProjectileSpeed = 15.0f;
        auto& shot = Shoot<ProjectileHitControllerJumpingBullet>(bolt, {0, 1, 0}, Vector3::Forward());
        // The movement behaviour gets its first target by hand, because no gun or selector takes
        // part; later targets are the controller's own choice.
        shot.GetComponent<PrjMoveBhvTarget>()->SetTarget(&target.GetTransform());
        return shot;
    }
};

TEST_F(JumpingBolt, StrikesAtMostJumpCountPlusOneTimesAmongFourEnemies) {
    // Neighbours stand between 3.6 and 6 units apart, so after each strike another enemy is in
    // reach and the jump count is what ends the flight.
    std::vector<TestHealth*> dummies = {&Dummy("A", {0, 1, 6}), &Dummy("B", {3, 1, 8}),
                                        &Dummy("C", {-3, 1, 8}), &Dummy("D", {0, 1, 10})};
    auto& shot = Launch(*dummies[0]);
    Seconds(3.0f);
    float lost = 0.0f;
    // Only the sum is checked, so the test does not depend on which enemy the bolt picks next.
    for (TestHealth* dummy : dummies) lost += Lost(*dummy);
    EXPECT_FLOAT_EQ(lost, 3 * 10.0f);
    // The count can still be read after the return to the pool; going back does not clear it.
    EXPECT_EQ(shot.CurrentJumpCount(), 2);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
}

TEST_F(JumpingBolt, WithOnlyItsOwnTargetNearItReturnsAtTheFirstStrike) {
    TestHealth& only = Dummy("Only", {0, 1, 6});
    // 34 units from the first target, far beyond the jump distance of 6.
    Dummy("FarAway", {0, 1, 40});
    auto& shot = Launch(only);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Lost(only), 10.0f);
    EXPECT_EQ(shot.CurrentJumpCount(), 0);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
}

TEST_F(JumpingBolt, AfterAJumpTheEnemyItLeftIsNotStruckAgainOnTheWayOut) {
    TestHealth& first = Dummy("First", {0, 1, 6});
    TestHealth& second = Dummy("Second", {0, 1, 10});  // on past the first: the bolt flies through it
    auto& shot = Launch(first);
    // Set on this instance in place of the template's 2, so the bolt is finished once it strikes
    // the second dummy. It lies 4 units from the first, within jump range.
    shot.JumpCount = 1;
    Seconds(1.5f);
    // A second strike on the way through would make this 20.
    EXPECT_FLOAT_EQ(Lost(first), 10.0f);
    EXPECT_FLOAT_EQ(Lost(second), 10.0f);
    EXPECT_EQ(shot.CurrentJumpCount(), 1);
}

// Arrows that stay at their spawn point, at zero scale, until the controller is set active.
class HeldProjectile : public Projectiles {
protected:
    ObjectTemplate& arrow =
        *world.Assets().Create<ObjectTemplate>("templates/Arrow", "Arrow", [](GameObject& root) {
            root.AddComponent<PrjMoveBhvDirectional>();
            auto& controller = root.AddComponent<ProjectileHitControllerDelayedBullets>();
            controller.Lifetime = 2.0f;
            controller.StartScaleIsZero = true;
        });
};

TEST_F(HeldProjectile, WaitsUntilReleasedAndCastsFromWhereItWasReleased) {
    TestHealth& behind = Dummy("Behind", {0, 1, 3});
    auto& shot = Shoot<ProjectileHitControllerDelayedBullets>(arrow, {0, 1, 0}, Vector3::Forward());
    EXPECT_TRUE(testing::Near(shot.GetTransform().LocalScale(), Vector3::Zero(), 0.0f));
    // Longer than the 2 s lifetime, so an arrow that aged while held would be gone by now.
    Seconds(3.0f);
    EXPECT_TRUE(testing::Near(shot.GetTransform().Position(), {0, 1, 0}, 1e-5f));
    EXPECT_FALSE(world.Pool().IsInPool(shot.GetGameObject()));

    // Carried past the dummy while drawn, then let go facing on.
    shot.GetTransform().SetPosition({0, 1, 6});
    // This is the release. A cast from the original spawn at z = 0 would cross the dummy at z = 3;
    // one from z = 6 leaves it behind.
    shot.SetActive(true);
    Frames(3);
    EXPECT_FLOAT_EQ(Lost(behind), 0.0f);
    // With the three frames above this makes 2.06 s since the release, just past the lifetime.
    Seconds(2.0f);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
    // The scale is zero again on return, so the next arrow from the pool starts hidden too.
    EXPECT_TRUE(testing::Near(shot.GetTransform().LocalScale(), Vector3::Zero(), 0.0f));
}

}  // namespace
}  // namespace halvorn
