#include <gtest/gtest.h>

#include "engine/scene/ObjectPool.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

// A shield enemy standing in the field with nothing to march on, hit by hand.
class EnemyShield : public EnemyField {
protected:
    ShieldStateHolder& shielded = *assets.Create<ShieldStateHolder>("enemies/Shielded");
    ObjectTemplate& kind = EnemyTemplate("Shield", zombie, shielded);
    EnemyPointHolder& noTurrets = Turrets(0, 0);

    static void Hit(EnemyAIController& enemy, float damage) {
        enemy.Health->GiveDamage(damage, enemy.GetTransform().Position(), Vector3::Forward(), 0.0f,
                                 DamageType::None);
    }
    static float HealthOf(const EnemyAIController& enemy) { return enemy.Health->CurrentHealth(); }
};

TEST_F(EnemyShield, AHitRaisesTheShieldForOneAndAHalfSecondsAndItIgnoresHitsUntilItIsFullyDown) {
    EnemyAIController& enemy = Spawn(kind, {0, 0, 0}, &noTurrets);
    Frames(3);
    // A hit too small to change the rounded health does not count.
    Hit(enemy, 0.4f);
    EXPECT_FALSE(enemy.CurrentStateIs(EnemyStates::ShieldCover));

    Hit(enemy, 10.0f);  // this hit lands, then the shield goes up
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    EXPECT_NEAR(HealthOf(enemy), 39.6f, 0.001f);
    Seconds(1.4f);
    Hit(enemy, 10.0f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    EXPECT_NEAR(HealthOf(enemy), 39.6f, 0.001f);
    // Down after 1.5 s, still proof for 0.35 s more.
    Seconds(0.2f);
    EXPECT_FALSE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    Hit(enemy, 10.0f);
    EXPECT_NEAR(HealthOf(enemy), 39.6f, 0.001f);
    Seconds(0.35f);
    Hit(enemy, 10.0f);
    EXPECT_NEAR(HealthOf(enemy), 29.6f, 0.001f);
    // The shield is ready again only after 2 s out of cover.
    EXPECT_FALSE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    Seconds(1.4f);
    Hit(enemy, 10.0f);
    EXPECT_FALSE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    Seconds(0.3f);
    Hit(enemy, 10.0f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    EXPECT_NEAR(HealthOf(enemy), 9.6f, 0.001f);
}

TEST_F(EnemyShield, AShieldEnemyTakenAwayUnderCoverComesBackWithoutIt) {
    EnemyAIController& enemy = Spawn(kind, {0, 0, 0}, &noTurrets);
    Frames(3);
    Hit(enemy, 10.0f);
    ASSERT_TRUE(enemy.CurrentStateIs(EnemyStates::ShieldCover));
    Seconds(0.5f);
    world.Pool().Return(enemy.GetGameObject());
    EnemyAIController& again = Spawn(kind, {0, 0, 0}, &noTurrets);
    ASSERT_EQ(&again, &enemy);
    Frames(1);
    EXPECT_FALSE(again.CurrentStateIs(EnemyStates::ShieldCover));
    EXPECT_FALSE(again.Health->Immortal);
    Hit(again, 10.0f);
    EXPECT_FLOAT_EQ(HealthOf(again), 40.0f);
}

}  // namespace
}  // namespace halvorn::testing
