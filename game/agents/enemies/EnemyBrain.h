#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/agents/AIBrain.h"

namespace halvorn {

class BoolRef;
class EnemyAIController;
class EnemyAnimatorCore;
class EnemyData;
class EnemyHealth;
class HealthBase;
class Seeker;
namespace AI_Enemy::Weapon {
class EnemyAttackCore;
}

// What every action of one enemy shares: its collaborators and its working memory.
class EnemyBrain : public AIBrain {
public:
    struct EnemyAIReferences : AIReferenceData {
        EnemyAIReferences(EnemyAIController& ai, ::halvorn::Transform& transform, Rigidbody* rb);

        Ref<EnemyAIController> Controller;
        uint32_t TargetLayers = 0;
        uint32_t EnemyLayers = 0;
        uint32_t ProbLayers = 0;  // the controller's ProbLayer: what the probe ahead steps around
        Ref<Seeker> AISeeker;
        Ref<EnemyAnimatorCore> Animator;
        EnemyData* Config = nullptr;
        BoolRef* PlayerOutsideToBase = nullptr;
        Ref<EnemyHealth> Health;
        Ref<AI_Enemy::Weapon::EnemyAttackCore> AttackController;
        std::vector<Ref<AI_Enemy::Weapon::EnemyAttackCore>> AdditionalWeapons;
    };

    struct EnemyCacheData {
        // Bound to the target's current use: a pooled target that went back reads as none.
        Ref<HealthBase> CurrentTarget;
        std::optional<std::vector<Vector3>> CurrentPath;
        int32_t CurrentPathIndex = 0;
        Ref<::halvorn::Transform> CurrentStaticTarget;
        bool ReachTarget = false;
        bool IsAttacking = false;
        float CurrentSpeed = 0.0f;
        // Game time before which no new attack starts.
        double TimeStamp = 0.0;
    };

    explicit EnemyBrain(EnemyAIReferences refs) : Refs(std::move(refs)) {}

    EnemyAIReferences Refs;
    EnemyCacheData EnemyCache;

    // Off cooldown and not in the middle of an attack.
    bool CanAttack() const;
    double Now() const;

    // The controller calls these when it is enabled and disabled: the strength follows the base level
    // while the enemy is out.
    void OnControllerEnabled();
    void OnControllerDisabled();
    // Clears targets, path and attack flags; speed and cooldown stay.
    void ResetCache();
    // Damage and health of the current base level, times the remote multipliers.
    void UpdateCurrentValues();

private:
    SubscriptionToken _levelSubscription;
};

}  // namespace halvorn
