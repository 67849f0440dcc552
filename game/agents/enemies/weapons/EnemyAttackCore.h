#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/weapons/WeaponAttackCore.h"

namespace halvorn {

class Transform;

namespace AI_Enemy::Weapon {

// An enemy's weapon, on a child of the enemy. The brain configures it with what to hit, the damage of
// the current base level and the reach; the attack clip (through the animator's events) starts it.
class EnemyAttackCore : public WeaponAttackCore {
public:
    uint32_t AttackLayer = 0;
    int32_t Damage = 0;
    float AttackRange = 0.0f;

    static void Reflect(TypeBuilder<EnemyAttackCore>& builder);

    void OnCreate() override;
    void StartAttack() override {}

    // Half the reach in front of the enemy, then the kind's own set-up.
    void Initialize(uint32_t attackLayers, int32_t damage, float configAttackRadius);

    Transform* ParentTransform() const { return _parentTransform.Get(); }

protected:
    virtual void OnInitializeComplete() = 0;

    Ref<Transform> _parentTransform;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
