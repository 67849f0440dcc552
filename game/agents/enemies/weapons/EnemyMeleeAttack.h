#pragma once

#include "engine/core/Ref.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"

namespace halvorn {

class BoxCollider;

namespace AI_Enemy::Weapon {

// A hit box in front of the enemy, as deep and wide as its reach. Whatever on the attack layers enters
// it while it is switched on (by EnemyMeleeController, from the swing) is struck once per entry.
class EnemyMeleeAttack : public EnemyAttackCore {
public:
    static constexpr float HIT_FORCE = 20.0f;

    static void Reflect(TypeBuilder<EnemyMeleeAttack>& builder);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnInitializeComplete() override;

private:
    Ref<BoxCollider> _attackCollider;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
