/*
 * Checks the poison puddles that enemies leave: how often one is laid, how many lie at once, how
 * they go back to the pool, and whom they hurt. The poisoner kind is a melee enemy with a trail
 * controller that spawns from the puddle template, while Puddle spawns from the same template
 * directly to test a trigger on its own. Whether a target is poisoned is read from its damage
 * reaction, so Poisoned needs a target whose ReactionController has been set.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectPool.h"
#include "game/agents/EnemyDamageReaction.h"
#include "game/agents/PlayerDamageReaction.h"
#include "game/agents/enemies/weapons/PoisonFloorController.h"
#include "game/agents/enemies/weapons/PoisonFloorTrigger.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

using AI_Enemy::Weapon::PoisonFloorController;
using AI_Enemy::Weapon::PoisonFloorTrigger;

// Poison puddles of 1.5 m that last 1 s, on the player's and the enemies' layers, with the player and a
// bystanding enemy each carrying their damage reaction (which is what poison hurts through).
class PoisonFloor : public EnemyField {
protected:
    ObjectTemplate& puddle =
        *assets.Create<ObjectTemplate>("templates/Puddle", "Puddle", [](GameObject& root) {
            auto& sphere = root.AddComponent<SphereCollider>();
            sphere.SetRadius(1.5f);
            sphere.SetTrigger(true);
            root.AddComponent<PoisonFloorTrigger>();
        });
    ObjectTemplate& poisoner = EnemyTemplate(
        "Poisoner", zombie, melee,
        [this](GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator) {
            // The usual melee arm goes first, so the poisoner has a working main weapon and the
            // trail is purely an addition to it.
            MeleeArm()(root, controller, animator);
            auto& trail = root.AddComponent<PoisonFloorController>();
            trail.PoisonTriggerTemplate = &puddle;
            trail.TargetLayers = 1u << PLAYER_LAYER;
        });
    // Builds an empty object, so the reaction has a particle template to refer to without any
    // visual content.
    ObjectTemplate poisonCloud{"PoisonCloud", [](GameObject&) {}};

    TestHealth& PlayerWithReaction(Vector3 position) {
        TestHealth& player = Player(position);
        auto& reaction = Make("Reaction", player.GetGameObject()).AddComponent<PlayerDamageReaction>();
        reaction.PoisonReactionParticle = &poisonCloud;
        player.ReactionController = reaction.Handle<DamageReactionControllerCore>();
        return player;
    }
    TestHealth& Bystander(Vector3 position) {
        TestHealth& enemy = Target("Bystander", position, ENEMY_LAYER, false);
        auto& reaction = Make("Reaction", enemy.GetGameObject()).AddComponent<EnemyDamageReaction>();
        reaction.Health = enemy.Handle<HealthBase>();
        enemy.ReactionController = reaction.Handle<DamageReactionControllerCore>();
        return enemy;
    }
    PoisonFloorTrigger& Puddle(Vector3 position) {
        const Ref<PoisonFloorTrigger> spawned =
            world.Pool().Spawn<PoisonFloorTrigger>(puddle, position, Quaternion::Identity());
        // Both layers are in the mask on purpose: the bystander is within the puddle's reach, so
        // its full health is down to its reaction and not to the mask.
        spawned->Initialize((1u << PLAYER_LAYER) | (1u << ENEMY_LAYER));
        return *spawned;
    }
    static bool Poisoned(const HealthBase& target) { return target.ReactionController->IsInPoison; }
};

TEST_F(PoisonFloor, AWalkingPoisonerLeavesAPuddleEveryHalfSecondThatDriesUpBackIntoThePool) {
    EnemyAIController& enemy = Spawn(poisoner, {0, 0, 0});
    enemy.FreezeEnemy();
    const auto& trail = *enemy.GetComponent<PoisonFloorController>();
    Seconds(0.45f);
    // Sampled on both sides of the half second: nothing at 0.45 s, one puddle at 0.55 s, two at
    // 1.05 s.
    EXPECT_EQ(world.Pool().InstanceCount(puddle), 0u);
    Seconds(0.1f);
    EXPECT_EQ(trail.SpawnedTriggerCount(), 1u);
    Seconds(0.5f);
    EXPECT_EQ(trail.SpawnedTriggerCount(), 2u);
    // From now on one dries up as the next is left: the pool reuses them.
    Seconds(5.0f);
    EXPECT_EQ(trail.SpawnedTriggerCount(), 2u);
    // Around ten more puddles are laid in those 5 s, yet three instances are enough: two on the
    // ground and one to spare at the changeover.
    EXPECT_LE(world.Pool().InstanceCount(puddle), 3u);
    world.Pool().Return(enemy.GetGameObject());
    EXPECT_EQ(trail.SpawnedTriggerCount(), 0u);
}

TEST_F(PoisonFloor, APuddleHurtsOnlyThePlayerUntilItStepsOutOrThePuddleDries) {
    TestHealth& player = PlayerWithReaction({1.0f, 0, 0});
    TestHealth& enemy = Bystander({-1.0f, 0, 0});
    Frames(1);
    Puddle({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(Poisoned(player));
    // Five every 0.3 s while it lasts; an enemy's reaction never takes poison damage.
    Seconds(0.95f);
    // Hits at 0.3, 0.6 and 0.9 s take 3 x 5 = 15 from 100.
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 85.0f);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 100.0f);
    Seconds(0.1f);
    EXPECT_FALSE(Poisoned(player)) << "the puddle dried up";
    EXPECT_EQ(world.Pool().AvailableCount(puddle), 1u);
    Seconds(1.0f);
    // A further second without loss shows that no damage tick outlives the puddle.
    EXPECT_FLOAT_EQ(player.CurrentHealth(), 85.0f);

    // Walking out of either of two overlapping puddles ends the poison.
    Puddle({0, 0, 0});
    // With a radius of 1.5 the puddles span x = -1.5 to 1.5 and 0.5 to 3.5, so the player at x = 1
    // stands in both.
    Puddle({2.0f, 0, 0});
    Frames(2);
    ASSERT_TRUE(Poisoned(player));
    // At x = 3 the player is out of the first puddle but only 1 m from the centre of the second;
    // leaving one is enough to end the poison.
    player.GetTransform().SetPosition({3.0f, 0, 0});
    Frames(2);
    EXPECT_FALSE(Poisoned(player));
}

}  // namespace
}  // namespace halvorn::testing
