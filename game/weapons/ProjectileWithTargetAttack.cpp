/*
 * Hands the attack's target to the projectile's homing movement. A null target is passed on too,
 * which switches the movement on for straight flight; a projectile without that movement is left
 * as it is.
 */
#include "game/weapons/ProjectileWithTargetAttack.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/weapons/HitController.h"
#include "game/weapons/PrjMoveBhvTarget.h"

namespace halvorn {

void ProjectileWithTargetAttack::Reflect(TypeBuilder<ProjectileWithTargetAttack>& builder) {
    builder.Base<ProjectileAttack>();
}

void ProjectileWithTargetAttack::PrepareProjectile(HitController& projectile, Transform* target) {
    if (auto* movement = projectile.GetComponent<PrjMoveBhvTarget>()) movement->SetTarget(target);
}

}  // namespace halvorn
