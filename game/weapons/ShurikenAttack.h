#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Routine.h"
#include "game/weapons/WeaponAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class MultipleTargetSelector;
class Transform;
class WeaponCore;
class WeaponSo;

// Started by the throwing animation: ProjectileCount shurikens, ProjectileDelay apart, each chasing the
// next target of the list in turn (wrapping round it), so three targets and five throws go 1, 2, 3, 1, 2.
// A target that died in the meantime is skipped but still costs its delay.
class ShurikenAttack : public WeaponAttackCore {
public:
    Ref<Transform> BulletSpawnPoint;
    Ref<Transform> OwnerTransform;
    ResponseList FireEvent;
    Ref<halvorn::MultipleTargetSelector> MultipleTargetSelector;
    float ProjectileDelay = 0.05f;

    static void Reflect(TypeBuilder<ShurikenAttack>& builder);

    void OnCreate() override;
    void StartAttack() override;

private:
    Routine Throw(WeaponSo& data);

    Ref<WeaponCore> _weaponCoreRef;
};

}  // namespace halvorn
