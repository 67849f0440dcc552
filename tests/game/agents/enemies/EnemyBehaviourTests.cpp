/*
 * Runs whole enemies through their states in a simulated world: marching on turrets, chasing,
 * striking, dying and returning to the pool. A test sets the scene, spawns an enemy from a
 * template, lets time pass and reads its state, its cached target and path, and the calls its
 * animator noted. The waits are part of what is tested, since sensing, cooldowns and the death
 * sequence take time. An enemy returned to the pool can come back as the same object in a later
 * spawn.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "game/agents/enemies/actions/EnemyBaseAttack.h"
#include "game/services/RemoteManager.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

class EnemyBehaviour : public EnemyField {
protected:
    ObjectTemplate& kind = EnemyTemplate("Zombie", zombie, melee);
};

TEST_F(EnemyBehaviour, WithNothingInRangeItWalksTheComputedPathToATurretPointAndStrikesThere) {
    EnemyPointHolder& turrets = Turrets(1, 1);
    EnemyAIController& enemy = Spawn(kind, {0, 0, -12}, &turrets);
    Seconds(0.3f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::BaseAttack));
    Seconds(0.5f);
    EnemyBrain& brain = BrainOf(enemy);
    // The path is optional and its last point is read below, so the test stops here when there is
    // none.
    ASSERT_TRUE(brain.EnemyCache.CurrentPath.has_value());
    const Vector3 point{-6, 0, 13};
    EXPECT_EQ(brain.EnemyCache.CurrentStaticTarget.Get(),
              world.FindObject("Point0") ? &world.FindObject("Point0")->GetTransform() : nullptr);
    // Spread along the turret line, within 2 m of its point.
    EXPECT_NEAR(brain.EnemyCache.CurrentPath->back().z, point.z, 0.01f);
    // With the point at x = -6, the path may end anywhere from -8 to -4, give or take a centimetre
    // for rounding.
    EXPECT_LE(std::abs(brain.EnemyCache.CurrentPath->back().x - point.x), 2.0f + 0.01f);

    // The way from z = -12 to z = 13 is about 25 m, so this wait has to cover the whole walk and
    // at least one strike.
    Seconds(12.0f);
    EXPECT_TRUE(brain.EnemyCache.ReachTarget);
    EXPECT_LT(DistanceIgnoreY(enemy.GetTransform().Position(), brain.EnemyCache.CurrentPath->back()), 0.9f);
    EXPECT_GE(AnimatorOf(enemy).Attacks, 1);
}

TEST_F(EnemyBehaviour, AnEnemyWithNoTurretToChooseStandsWithoutAPath) {
    // The holder exists but has no turrets in it. The enemy still enters the state, and target and
    // path stay unset.
    EnemyPointHolder& none = Turrets(0, 0);
    EnemyAIController& enemy = Spawn(kind, {0, 0, -12}, &none);
    Seconds(1.0f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::BaseAttack));
    EXPECT_FALSE(BrainOf(enemy).EnemyCache.CurrentPath.has_value());
    EXPECT_EQ(BrainOf(enemy).EnemyCache.CurrentStaticTarget.Get(), nullptr);
}

TEST_F(EnemyBehaviour, TheRemoteProbabilitySendsEnemiesToUnlockedOrLockedTurrets) {
    EnemyPointHolder& turrets = Turrets(2, 1);
    const Transform* unlocked = &world.FindObject("Point0")->GetTransform();
    const Transform* locked = &world.FindObject("Point1")->GetTransform();
    for (const auto& [probability, expected] :
         std::vector<std::pair<int32_t, const Transform*>>{{100, unlocked}, {0, locked}}) {
        RemoteManager::Of(world).ProbabilityOfEnemyWalkingToUnlockedTurret = probability;
        // The choice is a matter of chance, so only the two ends of the range give a certain
        // answer: 100 for the unlocked turret, 0 for the locked one. Twenty draws make a stray
        // pick likely to show.
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(AI_Enemy::StateActions::EnemyBaseAttack::ChooseTurretTarget(turrets, world), expected)
                << "probability " << probability;
    }
}

TEST_F(EnemyBehaviour, ThePlayerOutsideIsChasedAndStruckByTheSwingThenTheCooldownHolds) {
    TestHealth& player = Player({0, 0, 2});
    EnemyAIController& enemy = Spawn(kind, {0, 0, -2});
    Seconds(0.3f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::DynamicChasing));
    EXPECT_EQ(BrainOf(enemy).EnemyCache.CurrentTarget.Get(), &player);
    Seconds(1.2f);
    // They start 4 m apart, so being this close after 1.5 s shows that the enemy has walked up to
    // the player.
    EXPECT_LT(DistanceIgnoreY(enemy.GetTransform().Position(), player.GetTransform().Position()), 1.3f);
    EXPECT_EQ(AnimatorOf(enemy).Attacks, 1);
    // The swing lands once (base level 1: damage 5), then the enemy waits for its cooldown.
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 95.0f);
    Seconds(0.8f);
    // At 2.3 s the cooldown still holds the second swing back. By 4.3 s exactly one more has
    // landed, taking the player from 95 to 90.
    EXPECT_EQ(AnimatorOf(enemy).Attacks, 1);
    Seconds(2.0f);
    EXPECT_EQ(AnimatorOf(enemy).Attacks, 2);
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 90.0f);
}

TEST_F(EnemyBehaviour, WhileThePlayerIsInsideOnlySoldiersAreChased) {
    playerOutside.SetValue(false);
    Player({0, 0, 1});
    EnemyAIController& enemy = Spawn(kind, {0, 0, -2});
    // The player is the first one found: no chase starts at that check.
    Seconds(0.5f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Idle));
    TestHealth& soldier = Soldier({1.5f, 0, -2});
    Seconds(0.7f);
    // The soldier stands only 1.5 m away, so the enemy may already have passed from chasing to
    // attacking. Either state will do; the target checked below is what matters.
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::DynamicChasing) ||
                enemy.CurrentStateIs(EnemyStates::Attack));
    EXPECT_EQ(BrainOf(enemy).EnemyCache.CurrentTarget.Get(), &soldier);
}

TEST_F(EnemyBehaviour, StopChasingPlayerDropsThePlayerButKeepsASoldier) {
    Player({0, 0, 3});
    EnemyAIController& enemy = Spawn(kind, {0, 0, -3});
    Seconds(0.3f);
    ASSERT_TRUE(enemy.CurrentStateIs(EnemyStates::DynamicChasing));
    enemy.StopChasingPlayer();
    // No time passes after the call, so both the state and the target must be dropped within it.
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Idle));
    EXPECT_EQ(BrainOf(enemy).EnemyCache.CurrentTarget.Get(), nullptr);

    // This pair stands more than 10 m from the player, with the soldier 3 m from its enemy, so
    // that the soldier is the target found.
    TestHealth& soldier = Soldier({10, 0, 10});
    EnemyAIController& other = Spawn(kind, {10, 0, 7});
    Seconds(0.3f);
    ASSERT_EQ(BrainOf(other).EnemyCache.CurrentTarget.Get(), &soldier);
    other.StopChasingPlayer();
    EXPECT_EQ(BrainOf(other).EnemyCache.CurrentTarget.Get(), &soldier);
}

TEST_F(EnemyBehaviour, AnEnemyThatDoesNotFollowThePlayerNeverSensesIt) {
    BoolRef& dontFollow = *assets.Create<BoolRef>("enemies/DontFollow", true);
    EnemyAIController& first = Spawn(kind, {0, 0, -3});
    // The flag is set on an enemy that is already live, which then goes through the pool. Its next
    // use therefore starts with the flag in place, before there is a player to sense.
    first.EnemyDontFollowPlayer = &dontFollow;
    Frames(2);
    world.Pool().Return(first.GetGameObject());
    Player({0, 0, 1});
    EnemyAIController& reused = Spawn(kind, {0, 0, -2});
    // The flag belongs to this one instance, so the checks below mean something only if the pool
    // hands the same one back.
    ASSERT_EQ(&reused, &first);
    Seconds(1.0f);
    EXPECT_FALSE(reused.CurrentStateIs(EnemyStates::DynamicChasing));
    EXPECT_EQ(BrainOf(reused).EnemyCache.CurrentTarget.Get(), nullptr);
}

TEST_F(EnemyBehaviour, DeathGreysTheBodyThrowsItAwayFromThePlayerSinksItAndReturnsItToThePool) {
    Player({0, 0, -3});
    EnemyAIController& enemy = Spawn(kind, {0, 0, 0});
    GameObject& look = _world->CreateObject("Look", &enemy.GetTransform());
    auto& body = look.AddComponent<MeshRenderer>();
    body.BaseColor = Color{0, 1, 0, 1};
    EnemyHealth& health = *enemy.Health;
    health.Renderers = {body.Handle<MeshRenderer>()};
    int deaths = 0;
    health.OnDeath.Add(HandleId{}, [&deaths] { ++deaths; });
    Frames(2);
    ASSERT_EQ(alive.Value(), 1);

    // The player is at z = -3 and the enemy at 0, so away from the player is +z. The damage is far
    // above the 50 health, and the checks that follow without a wait require death to be handled
    // inside this call.
    health.GiveDamage(1000.0f, enemy.GetTransform().Position(), Vector3::Forward(), 30.0f, DamageType::None);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Death));
    EXPECT_EQ(alive.Value(), 0);
    EXPECT_EQ(body.BaseColor, health.DeadColor);
    EXPECT_EQ(AnimatorOf(enemy).Calls.back(), "Death");
    Seconds(1.1f);
    // Force 30 throws it 6 m straight away from the player.
    EXPECT_TRUE(Near(Flat(enemy.GetTransform().Position()), {0, 0, 6}, 0.3f));
    Seconds(2.5f);
    // At 3.6 s after the blow it has sunk by more than a metre but is not yet back in the pool. At
    // 4.2 s it must be.
    EXPECT_LT(enemy.GetTransform().Position().y, -1.0f);
    EXPECT_FALSE(world.Pool().IsInPool(enemy.GetGameObject()));
    Seconds(0.6f);
    EXPECT_TRUE(world.Pool().IsInPool(enemy.GetGameObject()));

    // Back out of the pool: alive colour, full health, idle again.
    Spawn(kind, {5, 0, 5});
    // The body and health references are those of the first enemy, so these checks rely on the
    // spawn above reusing that object.
    EXPECT_EQ(body.BaseColor, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 50.0f);
}

TEST_F(EnemyBehaviour, ASkeletonAskedToMarchOnTheBaseIsLeftWithoutAState) {
    SkeletonMeleeStateHolder& skeleton = *assets.Create<SkeletonMeleeStateHolder>("enemies/Skeleton");
    ObjectTemplate& bones = EnemyTemplate("Skeleton", zombie, skeleton);
    EnemyAIController& enemy = Spawn(bones, {0, 0, 0});
    Frames(2);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Idle));
    enemy.ChangeState(EnemyStates::BaseAttack);
    // The count is taken after the request, so that only changes the enemy makes by itself during
    // the next second would show.
    const int32_t changes = enemy.StateChangeCount();
    Seconds(1.0f);
    EXPECT_EQ(enemy.StateChangeCount(), changes);  // nothing runs that could leave the state
    // It senses with the dungeon sensor: a target still sends it chasing.
    Player({0, 0, 3});
    // The enemy does not leave the other state by itself, so the test puts it back to Idle by hand
    // before it expects a chase.
    enemy.ChangeState(EnemyStates::Idle);
    Seconds(0.6f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::DynamicChasing) ||
                enemy.CurrentStateIs(EnemyStates::Attack));
}

}  // namespace
}  // namespace halvorn::testing
