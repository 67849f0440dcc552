/*
 * The steps attacks share: Spawn takes a projectile and ties it to the weapon's data, and
 * HitIfPointBlank may strike with it at once. Spawn comes first, since the hit needs that data,
 * and its result must be checked because it is empty on failure.
 */
#include "game/weapons/ProjectileLauncher.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

Ref<HitController> ProjectileLauncher::Spawn(Component& attack, WeaponSo& data, Vector3 position,
                                             Quaternion rotation, Transform* parent) {
    if (data.ProjectileTemplate == nullptr) {
        Log::Error("Weapon " + data.Path() + " has no ProjectileTemplate: nothing fired",
                   attack.GetGameObject().Name());
        return {};
    }
    Ref<HitController> projectile =
        attack.GetWorld().Pool().Spawn<HitController>(*data.ProjectileTemplate, position, rotation, parent);
    if (!projectile) {
        Log::Error("ProjectileTemplate " + data.ProjectileTemplate->Path() + " has no HitController",
                   attack.GetGameObject().Name());
        return {};
    }
    // Set after the pool has handed the projectile over, so code that runs during the spawn cannot
    // rely on it.
    projectile->Data = &data;
    return projectile;
}

void ProjectileLauncher::HitIfPointBlank(HitController& projectile, Vector3 spawnPoint, Transform* target,
                                         DamageType damageType) {
    // Measured from the spawn point the caller passes, not from the projectile's own position.
    if (target != nullptr && ProjectileAttack::IsPointBlank(spawnPoint, target->Position()))
        projectile.HitTo(*target, damageType);
}

}  // namespace halvorn
