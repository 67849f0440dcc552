/*
 * Checks the timing and effects of two enemies that do not fight by touch, an archer and a
 * summoner. Each is an EnemyField template with its own arm, whose weapon is started by the
 * scripted animator's strike 0.35 s into a swing. The archer's arm also logs each shot's time and
 * distance, from which the tests derive range and rhythm. Summons come from the melee zombie
 * template and share the fixture's alive count. Most checks step the world to just before and just
 * after an expected moment, so durations in the tests add up and their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "game/agents/enemies/actions/EnemyRangedAttack.h"
#include "game/agents/enemies/weapons/EnemyProjectileHitController.h"
#include "game/agents/enemies/weapons/EnemyRangedAttack.h"
#include "game/agents/enemies/weapons/EnemySpawnAttack.h"
#include "game/weapons/EnemyWeapon.h"
#include "game/weapons/PrjMoveBhvDirectional.h"
#include "game/weapons/WeaponSo.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

using AI_Enemy::Weapon::EnemyRangedAttack;
using AI_Enemy::Weapon::EnemySpawnAttack;

// An archer that spits from 6 m and a summoner that raises zombies, both out in the field.
class RangedAndSummoningEnemies : public EnemyField {
protected:
    static constexpr float ARCHER_RANGE = 6.0f;

    EnemyData& archer = *assets.Create<EnemyData>("enemies/Archer");
    RangedStateHolder& ranged = *assets.Create<RangedStateHolder>("enemies/Ranged");
    SpawnerStateHolder& summoning = *assets.Create<SpawnerStateHolder>("enemies/Summoning");
    WeaponSo& spit = *assets.Create<WeaponSo>("enemies/Spit");
    ObjectTemplate& spitBall = *assets.Create<ObjectTemplate>("templates/Spit", "Spit", [](GameObject& root) {
        root.AddComponent<PrjMoveBhvDirectional>();
        root.AddComponent<AI_Enemy::Weapon::EnemyProjectileHitController>().Lifetime = 2.0f;
    });
    // The summoner's arm takes the address of this template, so summons are ordinary melee
    // zombies.
    ObjectTemplate& zombieKind = EnemyTemplate("Zombie", zombie, melee);
    // Game time and archer-to-player distance of every shot.
    std::vector<std::pair<double, float>> shots;

    RangedAndSummoningEnemies() {
        // The base fixture's constructor has already run, so the zombie values copied below are
        // filled in.
        archer.BaseLevel = &baseLevel;
        archer.Healths = zombie.Healths;
        archer.AttackDamages = zombie.AttackDamages;
        archer.RunSpeed = zombie.RunSpeed;
        archer.AttackCooldown = zombie.AttackCooldown;
        // Wide enough to notice a player from the 11 m at which the archer test starts.
        archer.DetectRadius = 12.0f;
        archer.AttackRadius = ARCHER_RANGE;
        spit.ProjectileTemplate = &spitBall;
        // At this speed a spit crosses the 6 m reach in 0.2 s, long before the next shot is due.
        spit.ProjectileSpeed = 30.0f;
        spit.HitLayers = TARGETS;
    }

    ObjectTemplate& ArcherTemplate() {
        return EnemyTemplate(
            "Archer", archer, ranged,
            [this](GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator) {
                GameObject& weapon = _world->CreateObject("Weapon", &root.GetTransform());
                weapon.AddComponent<EnemyWeapon>().WeaponData = &spit;
                auto& launcher = weapon.AddComponent<EnemyRangedAttack>();
                GameObject& mouth = _world->CreateObject("Mouth", &root.GetTransform());
                // Child of the root, so the muzzle follows the archer at 1.4 m height, 0.3 m out
                // from its axis.
                mouth.GetTransform().SetLocalPosition({0, 1.4f, 0.3f});
                launcher.BulletSpawnPoint = Ref<Transform>(&mouth.GetTransform(), mouth.GetHandleId());
                launcher.OwnerTransform = Ref<Transform>(&root.GetTransform(), root.GetHandleId());
                const Transform* self = &root.GetTransform();
                // Captures the fixture and the archer's own transform, so the distance is taken at
                // the moment of firing. With no player on the field, 0 is logged and only the time
                // is meaningful.
                launcher.FireEvent.Add(HandleId{}, [this, self] {
                    const Transform* player = playerBody.Value();
                    shots.emplace_back(
                        world.GetTime().GameTime(),
                        player != nullptr ? DistanceIgnoreY(self->Position(), player->Position()) : 0.0f);
                });
                // Only the strike is hooked: a shot is a single event, unlike the melee box, which
                // also has to be switched off at the end.
                animator.OnAttackBegin.Add(launcher, &EnemyRangedAttack::StartAttack);
                controller.EnemyAttackController = launcher.Handle<AI_Enemy::Weapon::EnemyAttackCore>();
            });
    }

    ObjectTemplate& SummonerTemplate() {
        return EnemyTemplate(
            "Summoner", zombie, summoning,
            [this](GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator) {
                GameObject& weapon = _world->CreateObject("Weapon", &root.GetTransform());
                auto& summon = weapon.AddComponent<EnemySpawnAttack>();
                summon.ParentController = controller.Handle<EnemyAIController>();
                summon.SpawnedEnemyTemplate = &zombieKind;
                // The same counter Spawn raises, so summoned and directly spawned enemies are
                // counted together.
                summon.AliveInEnemyCount = &alive;
                // Four per swing against a limit of six: the first swing raises four, the second
                // only two.
                summon.SpawnCount = 4;
                summon.MaxSpawnCount = 6;
                animator.OnAttackBegin.Add(summon, &EnemySpawnAttack::StartAttack);
                controller.EnemyAttackController = summon.Handle<AI_Enemy::Weapon::EnemyAttackCore>();
            });
    }

    // Steps until `enemy` is in its Attack state; the game time it got there.
    double UntilAttacking(const EnemyAIController& enemy) {
        // Bounded at 500 frames so an enemy that never attacks fails the check below instead of
        // hanging the test. That check is an EXPECT because a fatal ASSERT cannot be used in a
        // function that returns a value.
        for (int frame = 0; frame < 500 && !enemy.CurrentStateIs(EnemyStates::Attack); ++frame) Frames(1);
        EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Attack));
        return world.GetTime().GameTime();
    }

    std::vector<EnemyAIController*> Summons(const EnemyAIController& summoner) {
        std::vector<EnemyAIController*> summons;
        for (EnemyAIController* enemy : world.FindObjectsOfType<EnemyAIController>()) {
            // Instances lying in the pool are left out, as is the summoner. Any other enemy on the
            // field would be counted, so callers spawn only the summoner directly.
            if (enemy != &summoner && !world.Pool().IsInPool(enemy->GetGameObject()))
                summons.push_back(enemy);
        }
        return summons;
    }
};

TEST_F(RangedAndSummoningEnemies, AnArcherClosesToItsRangeThenShootsOncePerSwingAndCooldown) {
    // The player is 11 m from the archer: inside its 12 m detection, outside its 6 m reach, so it
    // has to close in first.
    TestHealth& player = Player({0, 0, 8});
    EnemyAIController& enemy = Spawn(ArcherTemplate(), {0, 0, -3});
    Seconds(6.0f);
    // An interval needs two shots. They are 0.9 + 0.75 + 1.5 = 3.15 s apart, which leaves time in
    // the 6 s for the approach.
    ASSERT_GE(shots.size(), 2u);
    // It stops as soon as the player is within its reach and stands while it shoots.
    EXPECT_LE(shots[0].second, ARCHER_RANGE);
    EXPECT_GT(shots[0].second, ARCHER_RANGE - 0.5f);
    // The clip's end (0.9 s), the 0.75 s wind-down and the cooldown, to the frame.
    EXPECT_NEAR(shots[1].first - shots[0].first,
                0.9 + AI_Enemy::StateActions::EnemyRangedAttack::END_DELAY + 1.5, 0.05);
    // The spit carries the archer's level damage and range, written into the shared weapon data.
    EXPECT_EQ(spit.Damage, 5);
    EXPECT_FLOAT_EQ(spit.Range, ARCHER_RANGE);
    // Holds only if each shot fired has hit, and hit once.
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 100.0f - 5.0f * static_cast<float>(shots.size()));
    EXPECT_EQ(AnimatorOf(enemy).Attacks, static_cast<int>(shots.size()));
}

TEST_F(RangedAndSummoningEnemies, AnAttackWhoseClipNeverEndsIsOverFourSecondsAfterItBegan) {
    // Both kinds run in the same world, 20 m apart and each with its own soldier, so the archer
    // left from the first round does not disturb the second.
    for (const bool summoner : {false, true}) {
        SCOPED_TRACE(summoner ? "summoner" : "archer");
        Soldier({summoner ? 10.0f : -10.0f, 0, 2});
        EnemyAIController& enemy =
            Spawn(summoner ? SummonerTemplate() : ArcherTemplate(), {summoner ? 10.0f : -10.0f, 0, 0.5f});
        // Set before the first swing, because the flag is read when the attack is triggered.
        AnimatorOf(enemy).ReportsSwings = false;
        const double began = UntilAttacking(enemy);
        EXPECT_EQ(AnimatorOf(enemy).Attacks, 1);
        // The 4 s limit is bracketed: still attacking at 3.9 s, over at 4.1 s.
        Seconds(3.9f);
        EXPECT_TRUE(BrainOf(enemy).EnemyCache.IsAttacking);
        Seconds(0.2f);
        EXPECT_FALSE(BrainOf(enemy).EnemyCache.IsAttacking);
        // TimeStamp holds the time from which the next attack is allowed: the forced end at 4 s
        // plus the 1.5 s cooldown.
        EXPECT_NEAR(BrainOf(enemy).EnemyCache.TimeStamp, began + 4.0 + 1.5, 0.05);
        // Brings the total to 5.4 s, just short of the 5.5 s at which the cooldown ends; the 0.4 s
        // after it goes past.
        Seconds(1.3f);
        EXPECT_EQ(AnimatorOf(enemy).Attacks, 1);
        Seconds(0.4f);
        EXPECT_EQ(AnimatorOf(enemy).Attacks, 2);
    }
}

TEST_F(RangedAndSummoningEnemies, ASummonerRaisesARingOfSummonsUntilItsSlotsAreFullAndEachCountsAsAlive) {
    Soldier({0, 0, 2});
    EnemyAIController& summoner = Spawn(SummonerTemplate(), {0, 0, 0.5f});
    UntilAttacking(summoner);
    Seconds(0.36f);  // the strike of the clip
    std::vector<EnemyAIController*> risen = Summons(summoner);
    ASSERT_EQ(risen.size(), 4u);
    // The summoner itself plus its four summons.
    EXPECT_EQ(alive.Value(), 5);
    const Vector3 centre = summoner.GetTransform().Position();
    for (int i = 0; i < 4; ++i) {
        const float angle = Mathf::PI * 0.5f * static_cast<float>(i);
        // Quarter turns on a 0.5 m circle give offsets (0.5, 0), (0, 0.5), (-0.5, 0) and (0, -0.5)
        // in x and z. Each is searched among all summons, since the order in which they are found
        // need not follow the angle.
        const Vector3 expected = Flat(centre) + Vector3{0.5f * std::cos(angle), 0, 0.5f * std::sin(angle)};
        // Still low in the ground, one frame into its rise.
        const bool found = std::any_of(risen.begin(), risen.end(), [&](const EnemyAIController* summon) {
            const Vector3 at = summon->GetTransform().Position();
            return Near(Flat(at), expected, 0.1f) && at.y < -1.5f;
        });
        EXPECT_TRUE(found) << "no summon at angle " << i * 90;
        EXPECT_FALSE(risen[static_cast<size_t>(i)]->IsActive()) << "acting while still in the ground";
    }
    // Long enough for the rise to finish: they stand at ground level and only now are active.
    Seconds(0.55f);
    for (const EnemyAIController* summon : risen) {
        EXPECT_NEAR(summon->GetTransform().Position().y, 0.0f, 0.01f);
        EXPECT_TRUE(summon->IsActive());
    }

    // The next swing fills the two slots left; with all six alive it does not even swing.
    Seconds(3.5f);
    EXPECT_EQ(Summons(summoner).size(), 6u);
    EXPECT_EQ(alive.Value(), 7);
    const int swings = AnimatorOf(summoner).Attacks;
    EXPECT_EQ(swings, 2);
    // Well over a swing and its cooldown, so an unchanged count means the full slots hold it back
    // and not the timing.
    Seconds(4.0f);
    EXPECT_EQ(AnimatorOf(summoner).Attacks, swings);

    // A summon that dies frees its slot for the next swing.
    risen[0]->Health->KillEnemy();
    EXPECT_EQ(alive.Value(), 6);
    Seconds(2.0f);
    EXPECT_EQ(AnimatorOf(summoner).Attacks, swings + 1);
    // One slot was free, so this swing raises a single summon although SpawnCount is four.
    EXPECT_EQ(alive.Value(), 7);
}

}  // namespace
}  // namespace halvorn::testing
