/*
 * Checks the fuse and the blast of an enemy that carries a bomb, and that the carrier is taken off
 * the alive count once, however the bomb is set off. The template binds both the start of an
 * attack and the carrier's death to StartAttack, which lights a fuse of 3 s. The blast then hurts
 * those in range and sends the carrier back to the pool, from where a later spawn must get it
 * unarmed and in its own colours.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "game/agents/enemies/BombEnemyHealth.h"
#include "game/agents/enemies/weapons/EnemyBombController.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

using AI_Enemy::Weapon::EnemyBombController;

// A bomb carrier among two zombies, a soldier and the player, all standing still (frozen) so that only
// the blast moves anything. Base level 1: the bomber's damage is 5, its blast 25 within 5 m.
class EnemyBomb : public EnemyField {
protected:
    EnemyData& carrier = *assets.Create<EnemyData>("enemies/Bomber");
    ObjectTemplate& zombieKind = EnemyTemplate("Zombie", zombie, melee);
    ObjectTemplate& bomberKind = EnemyTemplate<BombEnemyHealth>(
        "Bomber", carrier, melee,
        [this](GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator) {
            GameObject& bomb = _world->CreateObject("Bomb", &root.GetTransform());
            auto& weapon = bomb.AddComponent<EnemyBombController>();
            weapon.AIController = controller.Handle<EnemyAIController>();
            // The weapon is pointed at the fixture's own values, so a test can switch
            // playerOutside between cases and read the count the weapon changes.
            weapon.IsPlayerOutsideTheBase = &playerOutside;
            weapon.PlayerTransform = &playerBody;
            weapon.AliveEnemyCount = &alive;
            // Two events lead to the same call. A carrier killed by its own blast therefore asks
            // for another attack while the first is still going off, and that must not count it
            // off twice.
            animator.OnAttackBegin.Add(weapon, &EnemyBombController::StartAttack);
            // Shot dead, it still goes off, as the game's content binds it.
            root.GetComponent<EnemyHealth>()->OnDeath.Add(weapon, &EnemyBombController::StartAttack);
            controller.EnemyAttackController = weapon.Handle<AI_Enemy::Weapon::EnemyAttackCore>();
        });

    EnemyBomb() {
        carrier.BaseLevel = &baseLevel;
        carrier.AttackDamages = {5};
        carrier.Healths = {50};
    }

    EnemyAIController& Standing(ObjectTemplate& kind, Vector3 position) {
        EnemyAIController& enemy = Spawn(kind, position);
        enemy.FreezeEnemy();
        return enemy;
    }
    // Call this only with enemies made from bomberKind, since the component found is dereferenced
    // at once.
    static EnemyBombController& BombOf(const EnemyAIController& bomber) {
        return *bomber.GetGameObject().GetComponentInChildren<EnemyBombController>();
    }
};

TEST_F(EnemyBomb, TheBlastHitsEverythingInItsRadiusTheBomberIncludedAndCountsTheBomberOffOnce) {
    struct Case {
        bool PlayerOutside;
        int32_t BomberHealth;  // 20 dies in its own blast, 50 lives through it
        float PlayerAfter;
    };
    // In the first case the player is outside and drops from 100 to 75, while the bomber keeps 25
    // of 50. In the second the player is inside and unhurt, and the bomber's 20 health stops at 0.
    for (const Case& c : {Case{true, 50, 75.0f}, Case{false, 20, 100.0f}}) {
        SCOPED_TRACE(c.BomberHealth);
        playerOutside.SetValue(c.PlayerOutside);
        carrier.Healths = {c.BomberHealth};
        // Both cases run in the same world. Placing them 24 m apart keeps the second blast, with
        // its 5 m radius, away from what the first case left behind.
        const float x = c.PlayerOutside ? -12.0f : 12.0f;
        EnemyAIController& bomber = Standing(bomberKind, {x, 0, 0});
        // The distances from the bomber are 3 m for this zombie, about 3.2 m for the player and 4
        // m for the soldier, all within the radius. The far zombie, at 7 m, is outside it.
        EnemyAIController& near = Standing(zombieKind, {x + 3, 0, 0});
        EnemyAIController& far = Standing(zombieKind, {x, 0, 7});
        TestHealth& player = Player({x - 3, 0, 1});
        TestHealth& soldier = Soldier({x, 0, -4});
        // The zombies of the first case are still alive in the second, so the count is compared
        // with its value here and not with a fixed number.
        const int32_t before = alive.Value();
        Frames(2);
        ASSERT_EQ(BombOf(bomber).BlastDamage(), 25);

        BombOf(bomber).StartAttack();
        Seconds(2.9f);
        EXPECT_FLOAT_EQ(near.Health->CurrentHealth(), 50.0f) << "the fuse burns 3 s";
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(near.Health->CurrentHealth(), 25.0f);
        EXPECT_FLOAT_EQ(soldier.CurrentHealth(), 75.0f);
        EXPECT_FLOAT_EQ(player.CurrentHealth(), c.PlayerAfter);
        EXPECT_FLOAT_EQ(far.Health->CurrentHealth(), 50.0f);
        EXPECT_FLOAT_EQ(bomber.Health->CurrentHealth(), std::max(0.0f, c.BomberHealth - 25.0f));
        // The bomb uses up its carrier: it goes back to the pool even in the case where it has
        // health left.
        EXPECT_TRUE(world.Pool().IsInPool(bomber.GetGameObject()));
        EXPECT_EQ(alive.Value(), before - 1);
    }
}

TEST_F(EnemyBomb, ABomberShotDeadGoesOffWhereItFellAndIsCountedOffOnlyOnce) {
    EnemyAIController& bomber = Standing(bomberKind, {0, 0, 0});
    EnemyAIController& near = Standing(zombieKind, {2, 0, 0});
    Frames(2);
    ASSERT_EQ(alive.Value(), 2);
    bomber.Health->KillEnemy();
    EXPECT_TRUE(bomber.CurrentStateIs(EnemyStates::Death));
    // The death itself counts the bomber off at once, which leaves the zombie. The blast 3 s later
    // must not count it off again, so the value is still 1 at the end.
    EXPECT_EQ(alive.Value(), 1);
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(near.Health->CurrentHealth(), 25.0f);
    EXPECT_TRUE(world.Pool().IsInPool(bomber.GetGameObject()));
    EXPECT_EQ(alive.Value(), 1);

    // Back from the pool it is whole, unarmed and counted again by whoever takes it.
    EnemyAIController& again = Standing(bomberKind, {0, 0, 0});
    ASSERT_EQ(&again, &bomber);
    EXPECT_EQ(alive.Value(), 2);
    EXPECT_FLOAT_EQ(again.Health->CurrentHealth(), 50.0f);
    // This is longer than the 3 s fuse, so a fuse left over from the earlier use would have gone
    // off by now.
    Seconds(3.5f);
    EXPECT_FALSE(world.Pool().IsInPool(again.GetGameObject())) << "a new use has no fuse burning";
}

TEST_F(EnemyBomb, ABomberTakenAwayWhileItFlashesComesBackInItsOwnColours) {
    EnemyAIController& bomber = Standing(bomberKind, {0, 0, 0});
    auto& body = Make("Body", bomber.GetGameObject()).AddComponent<MeshRenderer>();
    // The body gets its own colour before the fuse is lit, so that green is what has to come back
    // after the flashing.
    body.BaseColor = Color{0, 1, 0, 1};
    EnemyBombController& bomb = BombOf(bomber);
    bomb.FlickColor = Color{1, 0, 0, 1};
    bomb.FlickRenderers = {body.Handle<MeshRenderer>()};
    Frames(2);
    bomb.StartAttack();
    Seconds(0.2f);
    // The test stops unless the flash is showing at this moment. Otherwise the body would be green
    // already and the last check would prove nothing.
    ASSERT_EQ(body.BaseColor, bomb.FlickColor);
    world.Pool().Return(bomber.GetGameObject());
    Standing(bomberKind, {0, 0, 0});
    EXPECT_EQ(body.BaseColor, (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace halvorn::testing
