#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/agents/StateManager.h"
#include "game/agents/enemies/ITurretHolder.h"

namespace halvorn {

class BoolRef;
class EnemyAnimatorCore;
class EnemyBrain;
class EnemyData;
class EnemyHealth;
class HealthBase;
class Rigidbody;
class Seeker;
class StateHolderCore;
namespace AI_Enemy::Weapon {
class EnemyAttackCore;
}

// An enemy's state machine. It builds its brain and its variant's states once, and on every later use
// from the pool rescales to the base level, starts again from Idle and wakes up.
class EnemyAIController : public StateManager {
public:
    // The player's layer and the soldiers' layer: what an enemy may chase. With EnemyDontFollowPlayer on
    // only soldiers are targets. Soldiers are told apart from the player by their layer.
    static constexpr uint32_t DEFAULT_PLAYER_LAYERS = 1u << 7;
    static constexpr uint32_t DEFAULT_SOLDIER_LAYERS = 1u << 28;

    Ref<EnemyHealth> Health;
    Ref<ITurretHolder> TurretHolder;
    int32_t EnemyType = 0;
    bool StartOnEnable = false;
    BoolRef* EnemyDontFollowPlayer = nullptr;
    Ref<Seeker> AISeeker;
    uint32_t TargetLayers = DEFAULT_PLAYER_LAYERS | DEFAULT_SOLDIER_LAYERS;
    uint32_t EnemyLayers = 0;
    // The probe's layers: what the ray cast ahead of a moving enemy takes for an obstacle to step around.
    uint32_t ProbLayer = 0;
    uint32_t PlayerLayers = DEFAULT_PLAYER_LAYERS;
    uint32_t SoldierLayers = DEFAULT_SOLDIER_LAYERS;
    Ref<EnemyAnimatorCore> Animator;
    Ref<AI_Enemy::Weapon::EnemyAttackCore> EnemyAttackController;
    bool AdditionalWeapons = false;
    std::vector<Ref<AI_Enemy::Weapon::EnemyAttackCore>> AdditionalWeaponControllers;
    EnemyData* ConfigData = nullptr;
    BoolRef* IsPlayerOutsideToBase = nullptr;
    StateHolderCore* StateHolder = nullptr;

    static void Reflect(TypeBuilder<EnemyAIController>& builder);

    void OnEnable() override;
    void OnDisable() override;

    void FreezeEnemy();
    void UnFreezeEnemy();
    void StopChasingPlayer();
    void ChangeTargetLayer();

    const std::shared_ptr<EnemyBrain>& Brain() const { return _brain; }
    bool IsSoldier(const HealthBase& target) const;
    bool IsPlayer(const HealthBase& target) const;

protected:
    void Init() override;

private:
    void SetAnimationEnabled(bool enabled);

    std::shared_ptr<EnemyBrain> _brain;
    Ref<Rigidbody> _body;
};

}  // namespace halvorn
