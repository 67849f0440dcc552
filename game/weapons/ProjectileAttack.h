#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/combat/DamageType.h"
#include "game/weapons/WeaponAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class HitController;
class Random;
class Transform;
class WeaponCore;

// Fires the weapon's ProjectileCount projectiles in one go. Each one's direction wanders from the one
// before it (the first from the owner's aim) by up to SpreadAngle, so a volley fans out from shot to shot
// rather than around the aim. A target already within POINT_BLANK_DISTANCE (flat) is struck at once.
class ProjectileAttack : public WeaponAttackCore {
public:
    static constexpr float POINT_BLANK_DISTANCE = 0.75f;

    Ref<Transform> BulletSpawnPoint;
    Ref<Transform> OwnerTransform;
    ResponseList FireEvent;
    // The kind of the point-blank hit.
    halvorn::DamageType DamageType = halvorn::DamageType::None;

    static void Reflect(TypeBuilder<ProjectileAttack>& builder);

    // `direction` turned toward a random point of the unit sphere by a random angle up to `spreadAngle`
    // radians (onto the point when it is nearer), keeping its length.
    static Vector3 Spread(Vector3 direction, float spreadAngle, Random& random);
    static bool IsPointBlank(Vector3 spawnPoint, Vector3 target);

    void OnCreate() override;
    void StartAttack() override;

protected:
    // Readies each projectile of a volley for the target it is fired at, before the point-blank check
    // (which may already send it back to the pool).
    virtual void PrepareProjectile(HitController&, Transform* /*target*/) {}

private:
    Ref<WeaponCore> _weaponCoreRef;
};

}  // namespace halvorn
