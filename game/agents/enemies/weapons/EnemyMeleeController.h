#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/FireControllerCore.h"

namespace halvorn {

class BoxCollider;

namespace AI_Enemy::Weapon {

// The switch of a melee hit box. It never fires by itself: the swing's clip (or the blob's tween,
// through the animator's events) turns the box on and off.
class EnemyMeleeController : public FireControllerCore {
public:
    static void Reflect(TypeBuilder<EnemyMeleeController>& builder);

    // No weapon beside it is needed: nothing here fires through one.
    void OnCreate() override;
    void OnEnable() override;

    void StartAttack();
    void EndAttack();

protected:
    bool CanShoot() override { return false; }
    void Fire() override {}

private:
    Ref<BoxCollider> _attackCollider;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
