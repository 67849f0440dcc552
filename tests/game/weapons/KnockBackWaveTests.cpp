/*
 * Tests the knock-back wave as a pooled projectile: what strikes an enemy, how often, and what
 * sends the wave back to the pool. The fixture builds a wave template, spawns it from the world's
 * pool and hands it the weapon data. Contact is then made in three ways: by calling the trigger
 * handler, by letting the wave rest on a dummy while frames run, and by the direct hit call.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectPool.h"
#include "game/weapons/KnockBackHitController.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class KnockBackWave : public testing::WeaponScene {
protected:
    KnockBackWave() {
        data.ProjectileTemplate = &wave;
        // At zero speed the wave stays where it is launched, so the distance to the dummy alone
        // decides whether they touch.
        data.ProjectileSpeed = 0.0f;
    }

    ObjectTemplate& wave =
        *world.Assets().Create<ObjectTemplate>("templates/Wave", "Wave", [](GameObject& root) {
            root.AddComponent<SphereCollider>().SetTrigger(true);
            root.AddComponent<PrjMoveBhvDirectional>();
            auto& controller = root.AddComponent<KnockBackHitController>();
            // The one-second lifetime is what the 0.9 and 1.1 second checks below are measured
            // against.
            controller.Lifetime = 1.0f;
            controller.HitRadius = 0.6f;
        });

    KnockBackHitController& Launch(Vector3 from) {
        Ref<KnockBackHitController> launched = world.Pool().Spawn<KnockBackHitController>(
            wave, from, Quaternion::LookRotation(Vector3::Forward()));
        // Spawning does not fill in the data, so it is set here before a frame runs or a hit is
        // reported.
        launched->Data = &data;
        return *launched;
    }
    static float Lost(const TestHealth& health) { return health.MaxHealth - health.CurrentHealth(); }
};

TEST_F(KnockBackWave, AnEnemyEnteringIsStruckOnceAndContactNeverEndsTheWaveOnlyItsLifetime) {
    TestHealth& dummy = Dummy("Dummy", {0, 1, 6});
    KnockBackHitController& shot = Launch({0, 1, 0});
    Collider& body = *dummy.GetComponent<Collider>();
    // The dummy is six units off and the hit radius is 0.6, so the wave cannot reach it unaided.
    // The two calls stand for one collider reported twice, and only the first may cost health.
    shot.OnTriggerEnter(body);
    shot.OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
    Seconds(0.9f);
    EXPECT_FALSE(world.Pool().IsInPool(shot.GetGameObject()));
    // Brings the total to 1.1 seconds, just past the lifetime, and the health is read again to
    // show that the end of the wave strikes nobody.
    Seconds(0.2f);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
    EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
}

TEST_F(KnockBackWave, AWaveStayingOnAnEnemyStrikesItAgainEveryFrame) {
    // One point a strike keeps the loss small while the wave strikes on frame after frame.
    data.Damage = 1;
    TestHealth& dummy = Dummy("Dummy", {0, 1, 0.8f});
    Launch({0, 1, 0});
    Frames(10);
    EXPECT_GE(dummy.TakeChanges().size(), 10u);
}

TEST_F(KnockBackWave, APointBlankHitStrikesAndEndsTheWave) {
    TestHealth& dummy = Dummy("Dummy", {0, 1, 6});
    KnockBackHitController& shot = Launch({0, 1, 0});
    // Called without any frame running, so both the damage and the return to the pool must happen
    // inside the call.
    shot.HitTo(dummy.GetTransform(), DamageType::None);
    EXPECT_TRUE(world.Pool().IsInPool(shot.GetGameObject()));
    EXPECT_FLOAT_EQ(Lost(dummy), 10.0f);
}

}  // namespace
}  // namespace halvorn
