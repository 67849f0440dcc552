#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"

namespace halvorn {

class WeaponCore;
class WeaponSo;

namespace AI_Enemy::Weapon {

// Launches the weapon data's projectiles from the spawn point along the owner's facing, each turned
// by a random spread. The data asset is shared by every enemy using it: configuring one writes its
// range and damage for all of them.
class EnemyRangedAttack : public EnemyAttackCore {
public:
    Ref<Transform> BulletSpawnPoint;
    Ref<Transform> OwnerTransform;
    ResponseList FireEvent;

    static void Reflect(TypeBuilder<EnemyRangedAttack>& builder);

    void OnCreate() override;
    void StartAttack() override;

    WeaponSo* WeaponData() const;

protected:
    void OnInitializeComplete() override;

private:
    Ref<WeaponCore> _weaponCoreRef;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
