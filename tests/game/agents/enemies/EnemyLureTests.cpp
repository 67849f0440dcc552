#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/agents/enemies/IEnemyLure.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

// A landmine as far as enemies see it: whatever enemy walks into its lure sphere is sent to it, and
// going off sends the lured ones back to idle.
class TestLandmine : public Component, public IEnemyLure {
public:
    std::vector<Ref<EnemyAIController>> LuredEnemies;
    int DeathsHeard = 0;

    void OnTriggerEnter(Collider& other) override {
        auto* enemy = other.GetGameObject().GetComponent<EnemyAIController>();
        if (enemy == nullptr || enemy->CurrentStateIs(EnemyStates::Lured) || !enemy->Brain()) return;
        enemy->Health->SetLandMine(this);
        enemy->ChangeState(EnemyStates::Lured);
        const std::shared_ptr<EnemyBrain> brain = enemy->Brain();
        brain->EnemyCache.CurrentStaticTarget = Ref<Transform>(&GetTransform(), GetHandleId());
        enemy->AISeeker->RequestPath(enemy->GetTransform().Position(), GetTransform().Position(),
                                     [brain](PathResult path) {
                                         if (path.Error) return;
                                         brain->EnemyCache.CurrentPath = std::move(path.Corners);
                                         brain->EnemyCache.CurrentPathIndex = 0;
                                     });
        LuredEnemies.push_back(enemy->Handle<EnemyAIController>());
    }
    void OnEnemyDied(EnemyAIController& enemy) override {
        ++DeathsHeard;
        std::erase_if(LuredEnemies, [&enemy](const auto& lured) { return lured.Get() == &enemy; });
    }
    void GoOff() {
        for (const auto& lured : LuredEnemies) {
            if (EnemyAIController* enemy = lured.Get()) {
                enemy->Brain()->ResetCache();
                enemy->ChangeState(EnemyStates::Idle);
            }
        }
        LuredEnemies.clear();
    }
};

class EnemyLure : public EnemyField {
protected:
    ObjectTemplate& kind = EnemyTemplate("Zombie", zombie, melee);
    EnemyPointHolder& turrets = Turrets(1, 1);

    TestLandmine& Landmine(Vector3 position, float lureRadius) {
        GameObject& mine = Make("Landmine");
        mine.GetTransform().SetPosition(position);
        auto& sphere = mine.AddComponent<SphereCollider>();
        sphere.SetRadius(lureRadius);
        sphere.SetTrigger(true);
        return mine.AddComponent<TestLandmine>();
    }
};

TEST_F(EnemyLure, AnEnemyNearALandmineRunsToItAndStrikesAtItUntilItGoesOff) {
    struct Case {
        const char* Name;
        Vector3 Enemy, Mine;
        int LaidAfterFrames;
    };
    // A mine laid round an enemy that has just set out, before its march has chosen a turret; and an
    // enemy that walks into a mine on its way.
    for (const Case& c : {Case{"laid round it", {-12, 0, -12}, {-10, 0, -10}, 15},
                          Case{"walked into", {8, 0, -12}, {4.5f, 0, -5}, 0}}) {
        SCOPED_TRACE(c.Name);
        EnemyAIController& enemy = Spawn(kind, c.Enemy, &turrets);
        Frames(c.LaidAfterFrames);
        ASSERT_TRUE(c.LaidAfterFrames == 0 || enemy.CurrentStateIs(EnemyStates::BaseAttack));
        TestLandmine& mine = Landmine(c.Mine, 3.0f);
        for (int frame = 0; frame < 400 && !enemy.CurrentStateIs(EnemyStates::Lured); ++frame) Frames(1);
        ASSERT_TRUE(enemy.CurrentStateIs(EnemyStates::Lured));
        EnemyBrain& brain = BrainOf(enemy);
        AnimatorOf(enemy).Calls.clear();
        EXPECT_FLOAT_EQ(brain.EnemyCache.CurrentSpeed, 2.0f * zombie.RunSpeed);

        // It runs to the mine and keeps the mine as its target all the way.
        Seconds(2.0f);
        EXPECT_EQ(brain.EnemyCache.CurrentStaticTarget.Get(), &mine.GetTransform());
        EXPECT_TRUE(brain.EnemyCache.ReachTarget);
        EXPECT_LT(DistanceIgnoreY(enemy.GetTransform().Position(), c.Mine), 0.6f);
        const auto& calls = AnimatorOf(enemy).Calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Walk"), 0) << "a lured enemy runs";

        // One strike per wind-up and recovery (0.45 s + 1.5 s).
        const int before = AnimatorOf(enemy).Attacks;
        Seconds(3.9f);
        EXPECT_EQ(AnimatorOf(enemy).Attacks - before, 2);
        EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Lured));

        // Once it went off the enemy is released and goes back to its march.
        mine.GoOff();
        Seconds(0.5f);
        EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::BaseAttack));
        EXPECT_EQ(brain.EnemyCache.CurrentStaticTarget.Get(), &world.FindObject("Point0")->GetTransform());
    }
}

TEST_F(EnemyLure, LuredAgainRightAfterAMineWentOffItStillStrikesOneAtATime) {
    Landmine({0, 0, -10}, 3.0f);
    EnemyAIController& enemy = Spawn(kind, {0, 0, -12}, &turrets);
    for (int frame = 0; frame < 400 && AnimatorOf(enemy).Attacks == 0; ++frame) Frames(1);
    ASSERT_EQ(AnimatorOf(enemy).Attacks, 1);
    // Gone off while it recovers from that strike; a second mine in the same place takes it over.
    Seconds(0.5f);
    world.FindObject("Landmine")->GetComponent<TestLandmine>()->GoOff();
    Landmine({0, 0, -10}, 3.0f);
    Seconds(3.0f);
    EXPECT_TRUE(enemy.CurrentStateIs(EnemyStates::Lured));
    EXPECT_EQ(AnimatorOf(enemy).Attacks, 1 + 2);
}

TEST_F(EnemyLure, ALuredEnemyThatDiesTellsItsMineOnce) {
    TestLandmine& mine = Landmine({0, 0, 0}, 3.0f);
    EnemyAIController& enemy = Spawn(kind, {0, 0, -2}, &turrets);
    Seconds(0.3f);
    ASSERT_EQ(mine.LuredEnemies.size(), 1u);
    enemy.Health->KillEnemy();
    EXPECT_EQ(mine.DeathsHeard, 1);
    EXPECT_TRUE(mine.LuredEnemies.empty());
    Seconds(5.0f);
    EXPECT_EQ(mine.DeathsHeard, 1);
}

}  // namespace
}  // namespace halvorn::testing
