/*
 * Builds a small, code-only enemy scene for tests: ground and navigation, shared value assets,
 * targets that can be hurt, turret points and enemy templates. A test takes a kind from
 * EnemyTemplate and hands it to Spawn, which draws an instance from the world's pool, activates it
 * and counts it as alive. The scripted animator links an attack trigger to the weapon: the trigger
 * schedules tweens, and their strike and end events drive whatever the kind's arm has hooked up.
 * Templates point at the fixture's own assets, so the enemies of one test share its alive count,
 * player body and base level.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScan.h"
#include "engine/nav/Seeker.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyBrain.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyPointHolder.h"
#include "game/agents/enemies/EnemyStateHolders.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/agents/enemies/weapons/EnemyMeleeAttack.h"
#include "game/agents/enemies/weapons/EnemyMeleeController.h"
#include "game/framework/BoolRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/VectorExtensions.h"
#include "tests/engine/nav/NavTestAreas.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/game/agents/TestHealth.h"
#include "tests/game/agents/enemies/EnemyBody.h"

namespace halvorn::testing {

// An animator without clips that notes every command and, like an attack clip, reports the strike
// 0.35 s and the end 0.9 s after each attack trigger.
class ScriptedEnemyAnimator : public EnemyAnimatorCore {
public:
    std::vector<std::string> Calls;
    // When false, a trigger is still counted and noted, but neither strike nor end follows, like a
    // clip that never finishes. It is read at the trigger, so clearing it later does not recall
    // reports already scheduled.
    bool ReportsSwings = true;
    // Kept apart from Calls so that a test can clear the command list and still compare attack
    // counts before and after.
    int Attacks = 0;

    void ActiveIdle() override { Calls.push_back("ActiveIdle"); }
    void SetWalk(bool walk) override { Calls.push_back(walk ? "Walk" : "NoWalk"); }
    void SetRun(bool run) override { Calls.push_back(run ? "Run" : "NoRun"); }
    void TriggerTakeHit() override { Calls.push_back("TakeHit"); }
    void TriggerDeath() override { Calls.push_back("Death"); }
    void Freeze(bool freeze) override { Calls.push_back(freeze ? "Freeze" : "UnFreeze"); }
    void TriggerAttack() override {
        ++Attacks;
        Calls.push_back("Attack");
        if (!ReportsSwings) return;
        // The delayed calls hold a handle instead of `this` and resolve it only when they fire, so
        // a report for an animator that is no longer there is skipped.
        const Ref<ScriptedEnemyAnimator> self = Handle<ScriptedEnemyAnimator>().Leased();
        GetWorld().Tweens().DelayedCall(0.35f, [self] {
            if (auto* animator = self.Get()) animator->HitBegin();
        });
        // Both delays run from the trigger, so the end follows the strike by 0.9 - 0.35 = 0.55 s.
        GetWorld().Tweens().DelayedCall(0.9f, [self] {
            if (auto* animator = self.Get()) animator->HitEnd();
        });
    }
};

// A walled 40 x 40 m field with a navigation mesh, the player (layer 7, a 1.8 m capsule of radius 0.4)
// and the enemy kinds built from code: each a capsule body with a seeker, health, a melee hit box
// switched by its animator's strike, on the enemy layer.
class EnemyField : public PhysicsTest {
protected:
    static constexpr int PLAYER_LAYER = 7;
    static constexpr int ENEMY_LAYER = 8;
    static constexpr int SOLDIER_LAYER = 28;
    static constexpr int WALL_LAYER = 10;
    // Layers are bit numbers while masks carry one bit per layer: bits 7 and 28 give 0x80 |
    // 0x10000000 = 0x10000080.
    static constexpr uint32_t TARGETS = (1u << PLAYER_LAYER) | (1u << SOLDIER_LAYER);

    // Members are initialised in the order they are declared, so this reference has to stay above
    // the assets created through it.
    AssetDatabase& assets = world.Assets();
    IntRef& baseLevel = *assets.Create<IntRef>("base/Level", 1);
    // Spawn raises this count and an enemy's death lowers it through its health, which gets the
    // same object in EnemyTemplate.
    IntRef& alive = *assets.Create<IntRef>("enemies/Alive", 0);
    BoolRef& playerOutside = *assets.Create<BoolRef>("player/Outside", true);
    // Has no value until Player is called; a test with only soldiers leaves it unset.
    TransformRef& playerBody = *assets.Create<TransformRef>("player/Body");
    EnemyData& zombie = *assets.Create<EnemyData>("enemies/Zombie");
    MeleeStateHolder& melee = *assets.Create<MeleeStateHolder>("enemies/Melee");
    // Added while members are initialised, so the module is there before the constructor body
    // creates the scan.
    NavModule& nav = world.AddModule<NavModule>(world);

    EnemyField() {
        zombie.BaseLevel = &baseLevel;
        // One entry per base level, counted from 1: at level 1 the first entry applies, so attacks
        // do 5 damage.
        zombie.Healths = {50, 100, 150};
        zombie.AttackDamages = {5, 10, 15};
        zombie.WalkSpeed = 2.5f;
        zombie.RunSpeed = 3.5f;
        zombie.DetectRadius = 6.0f;
        zombie.AttackRadius = 1.3f;
        zombie.AttackCooldown = 1.5f;
        Make("Scan").AddComponent<NavScan>(NavSettings{}, WalledArea(20));
        // A box 1 m thick centred at y = -0.5 has its top at y = 0, the height at which targets
        // and enemies are placed.
        Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    }

    TestHealth& Player(Vector3 position) { return Target("Player", position, PLAYER_LAYER, true); }
    TestHealth& Soldier(Vector3 position) { return Target("Soldier", position, SOLDIER_LAYER, false); }

    // Shared by Player and Soldier, and usable with another layer for other targets. Only a player
    // is published through playerBody, so a second player in one test would replace the first as
    // the body that enemies know about.
    TestHealth& Target(std::string name, Vector3 position, int layer, bool isPlayer) {
        GameObject& object = Make(std::move(name));
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        // Half of the 1.8 m height, so the capsule's foot rests on the object's origin and
        // `position` means where the target stands.
        capsule.SetCenter({0, 0.9f, 0});
        Body(object, true);
        if (isPlayer) playerBody.SetValue(&object.GetTransform());
        return object.AddComponent<TestHealth>();
    }

    // Turret stands along z = `z`, the first `unlocked` of them active; each has its enemy point 2 m in
    // front (towards -z).
    EnemyPointHolder& Turrets(int count, int unlocked, float z = 15.0f) {
        auto& holder = Make("Turrets").AddComponent<EnemyPointHolder>();
        for (int i = 0; i < count; ++i) {
            // Stands are 4 m apart starting at -6, so four of them lie at x = -6, -2, 2 and 6.
            const float x = -6.0f + 4.0f * static_cast<float>(i);
            GameObject& stand = Make("Stand" + std::to_string(i));
            stand.GetTransform().SetPosition({x, 0, z});
            // A locked stand is only inactive. It still gets an entry and a point, which keeps the
            // indices of both lists in step.
            stand.SetActive(i < unlocked);
            GameObject& point = Make("Point" + std::to_string(i));
            point.GetTransform().SetPosition({x, 0, z - 2.0f});
            // Stands and EnemyPoints are parallel lists: entry i of one belongs to entry i of the
            // other, so both must grow together.
            holder.Stands.push_back(stand.Handle());
            holder.EnemyPoints.push_back(Ref<Transform>(&point.GetTransform(), point.GetHandleId()));
        }
        return holder;
    }

    // What an enemy kind fights with, built under its root; it sets the controller's main weapon.
    using Arm =
        std::function<void(GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator)>;

    // The melee hit box, switched by the animator's strike.
    Arm MeleeArm() {
        // The callback captures the fixture and runs when a template builds an instance, so it
        // must not be used after the fixture is gone.
        return [this](GameObject& root, EnemyAIController& controller, ScriptedEnemyAnimator& animator) {
            GameObject& weapon = _world->CreateObject("Weapon", &root.GetTransform());
            auto& box = weapon.AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetCenter({0, 0.9f, 0});
            auto& strike = weapon.AddComponent<AI_Enemy::Weapon::EnemyMeleeAttack>();
            auto& swing = weapon.AddComponent<AI_Enemy::Weapon::EnemyMeleeController>();
            // The strike event opens the swing and the end event closes it, so with ReportsSwings
            // off this weapon is never started by the animator.
            animator.OnAttackBegin.Add(swing, &AI_Enemy::Weapon::EnemyMeleeController::StartAttack);
            animator.OnAttackEnd.Add(swing, &AI_Enemy::Weapon::EnemyMeleeController::EndAttack);
            controller.EnemyAttackController = strike.Handle<AI_Enemy::Weapon::EnemyAttackCore>();
        };
    }

    // An enemy of `data` with the states of `holder`, fighting with `arm` (the melee hit box when none
    // is given), its health of kind `H`.
    template <class H = EnemyHealth>
    ObjectTemplate& EnemyTemplate(std::string name, EnemyData& data, StateHolderCore& holder, Arm arm = {}) {
        // An empty std::function tests as false. The default is chosen here because a default
        // argument cannot call a non-static member function.
        if (!arm) arm = MeleeArm();
        // `data` and `holder` are captured by reference and must outlive the template, whereas
        // `arm` is copied because the parameter ends with this call.
        return *assets.Create<ObjectTemplate>("templates/" + name, name,
                                              [this, &data, &holder, arm](GameObject& root) {
                                                  AddEnemyBody(root, ENEMY_LAYER);
                                                  auto& seeker = root.AddComponent<Seeker>();
                                                  auto& animator = root.AddComponent<ScriptedEnemyAnimator>();
                                                  auto& health = root.AddComponent<H>();
                                                  auto& controller = root.AddComponent<EnemyAIController>();
                                                  // Runs once the animator and controller exist, since
                                                  // an arm hooks into the first and sets the attack
                                                  // controller of the second.
                                                  arm(root, controller, animator);

                                                  // Health and controller refer to each other, so both
                                                  // components have to be added before either link can
                                                  // be set.
                                                  health.Controller = controller.Handle<EnemyAIController>();
                                                  health.AliveEnemyCount = &alive;
                                                  health.PlayerTransform = &playerBody;
                                                  health.Animator = animator.Handle<EnemyAnimatorCore>();
                                                  // Stored as the base kind whatever H is; the
                                                  // `template` keyword is needed because the type of
                                                  // `health` depends on H.
                                                  controller.Health = health.template Handle<EnemyHealth>();
                                                  controller.AISeeker = seeker.Handle<Seeker>();
                                                  controller.TargetLayers = TARGETS;
                                                  controller.EnemyLayers = 1u << ENEMY_LAYER;
                                                  controller.ProbLayer = 1u << WALL_LAYER;
                                                  controller.Animator = animator.Handle<EnemyAnimatorCore>();
                                                  controller.ConfigData = &data;
                                                  controller.IsPlayerOutsideToBase = &playerOutside;
                                                  controller.StateHolder = &holder;
                                              });
    }

    // Taken from the pool like a spawner does, marching on `turrets` when given.
    EnemyAIController& Spawn(ObjectTemplate& kind, Vector3 position, ITurretHolder* turrets = nullptr) {
        const Ref<EnemyAIController> enemy =
            world.Pool().Spawn<EnemyAIController>(kind, position, Quaternion::Identity());
        EnemyAIController& controller = *enemy;
        if (turrets != nullptr) {
            // ITurretHolder is an interface, and the handle comes from the component behind it.
            // The holder passed in therefore has to be a Component, or the cast gives null.
            auto* component = dynamic_cast<Component*>(turrets);
            controller.TurretHolder = component->Handle<ITurretHolder>();
        }
        // Activated only after the turret holder is set, so the enemy has its march goal from its
        // first active step.
        controller.SetActive(true);
        alive.SetValue(alive.Value() + 1);
        return controller;
    }

    // Needs an enemy that already has a brain. The reference does not share ownership, so it must
    // not be kept beyond the brain's life.
    static EnemyBrain& BrainOf(const EnemyAIController& enemy) { return *enemy.Brain(); }
    static ScriptedEnemyAnimator& AnimatorOf(const EnemyAIController& enemy) {
        return *enemy.GetComponent<ScriptedEnemyAnimator>();
    }
    // Drops the height, so positions can be compared on the ground plane even while a body is
    // below it.
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
};

}  // namespace halvorn::testing
