/*
 * Checks two attacks that steer their shots at chosen enemies: a volley homing on one target, and
 * a shuriken throw that shares its shots among a list. The fixture points the shared weapon data
 * at a homing template, and the tests compare health lost by the dummies with the number of
 * projectiles taken from the pool. A throw is spread over time, so the pool counts show how many
 * shots have left so far.
 */
#include <gtest/gtest.h>

#include "engine/scene/ObjectPool.h"
#include "game/weapons/MultipleTargetSelector.h"
#include "game/weapons/PrjMoveBhvTarget.h"
#include "game/weapons/ProjectileWithTargetAttack.h"
#include "game/weapons/ShurikenAttack.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class ProjectileAttackKinds : public testing::WeaponScene {
protected:
    // The template member is initialised before this body runs, so its address is ready to use.
    ProjectileAttackKinds() { data.ProjectileTemplate = &homing; }

    ObjectTemplate& homing =
        *world.Assets().Create<ObjectTemplate>("templates/Homing", "Homing", [](GameObject& root) {
            root.AddComponent<PrjMoveBhvTarget>();
            root.AddComponent<ProjectileHitController>().Lifetime = 3.0f;
        });

    static float Lost(const TestHealth& health) { return health.MaxHealth - health.CurrentHealth(); }

    // A shuriken thrower aiming along +Z from the origin; the animation, not a fire controller, throws.
    ShurikenAttack& Thrower(int32_t count) {
        data.ProjectileCount = count;
        GameObject& object = Make("Shurikens");
        // Inactive while its parts are added and linked, so whatever runs on activation finds the
        // spawn point, selector and weapon data in place.
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 1, 0});
        auto& selector = object.AddComponent<MultipleTargetSelector>();
        selector.HitLayers = ENEMIES;
        auto& attack = object.AddComponent<ShurikenAttack>();
        attack.BulletSpawnPoint = NodeOf(object);
        attack.OwnerTransform = NodeOf(object);
        attack.MultipleTargetSelector = selector.Handle<MultipleTargetSelector>();
        object.AddComponent<PlayerWeapon>().WeaponData = &data;
        object.SetActive(true);
        return attack;
    }
};

TEST_F(ProjectileAttackKinds, AHomingVolleyTurnsOntoAnOffAimTargetThatPlainBulletsWouldMiss) {
    TestHealth& dummy = Dummy("Dummy", {6, 1, 6});
    data.ProjectileCount = 2;
    data.FireRate = 30.0f;
    auto gun = MakeGun<ProjectileWithTargetAttack>({0, 1, 0});
    auto& attack = *gun.Object->GetComponent<ProjectileWithTargetAttack>();
    attack.BulletSpawnPoint = NodeOf(*gun.Object);
    attack.OwnerTransform = NodeOf(*gun.Object);
    Seconds(2.9f);  // one attack at 2 s, which needs well under a second to arrive
    // The target stands 45 degrees off the gun's aim. 20 is two shots of 10; at 30 shots a minute
    // the next volley would come at 4 s.
    EXPECT_FLOAT_EQ(Lost(dummy), 20.0f);
}

TEST_F(ProjectileAttackKinds, ShurikensGoRoundTheTargetsInListOrderAndADeadOneCostsItsTurn) {
    struct Case {
        bool SecondDead;
        float First, Second, Third;
    };
    // Five shots over three targets go A, B, C, A, B, costing 20, 20 and 10. With B dead its two
    // turns are spent on nobody, so A and C lose no more than before.
    for (const Case& c : {Case{false, 20, 20, 10}, Case{true, 20, 0, 10}}) {
        SCOPED_TRACE(c.SecondDead);
        // Nearest the search centre (5 ahead) first: A, then B, then C.
        TestHealth& a = Dummy("A", {0, 1, 6});
        TestHealth& b = Dummy("B", {3, 1, 5});
        TestHealth& c3 = Dummy("C", {-5, 1, 5});
        ShurikenAttack& attack = Thrower(5);
        // Selectors search on odd frames, so two frames are sure to include a search.
        Frames(2);
        ASSERT_EQ(attack.MultipleTargetSelector->Targets.size(), 3u);
        // The list as the throw begins: no later search drops the dead one from it.
        attack.GetComponent<PlayerWeapon>()->SetEnabled(false);
        if (c.SecondDead) b.SetHealth(0);
        // Setting the health to 0 already counts as loss, so it has to be subtracted from what the
        // throw does.
        const float bBefore = Lost(b);

        attack.StartAttack();
        // The first shuriken leaves inside the call itself; the other four wait for the delay.
        EXPECT_EQ(world.Pool().InstanceCount(homing) - world.Pool().AvailableCount(homing), 1u);
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(Lost(a), c.First);
        EXPECT_FLOAT_EQ(Lost(b) - bBefore, c.Second);
        EXPECT_FLOAT_EQ(Lost(c3), c.Third);
        // The next case must not find these dummies in its own search.
        for (GameObject* object :
             {&a.GetGameObject(), &b.GetGameObject(), &c3.GetGameObject(), &attack.GetGameObject()})
            world.Destroy(*object);
        Frames(1);
    }
}

TEST_F(ProjectileAttackKinds, ThrowsAreSpacedByTheDelayAndStopWhenTheListEmpties) {
    TestHealth& far = Dummy("Far", {0, 1, 12});
    ShurikenAttack& attack = Thrower(5);
    attack.ProjectileDelay = 0.1f;
    Frames(2);
    attack.StartAttack();
    auto inFlight = [&] { return world.Pool().InstanceCount(homing) - world.Pool().AvailableCount(homing); };
    // With a delay of 0.1 s, throws fall at 0 and 0.1 s, and the third is not due until 0.2 s.
    Seconds(0.15f);
    EXPECT_EQ(inFlight(), 2u);
    far.GetTransform().SetPosition({0, 1, 100});
    Seconds(0.3f);
    // Without the empty list, all five would have left by 0.4 s. The weapon stays enabled here, so
    // its searches notice that the target has gone.
    EXPECT_EQ(world.Pool().InstanceCount(homing), 2u);
}

}  // namespace
}  // namespace halvorn
