#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/weapons/HitController.h"

namespace halvorn {

class Component;
class Transform;
class WeaponSo;

// Takes the weapon's projectile from the pool for an attack and gives it the weapon's data at once, so
// nothing it does later reads the data of its previous use.
class ProjectileLauncher {
public:
    // None (with the reason logged against `attack`) when the weapon has no template or the template has
    // no hit controller.
    static Ref<HitController> Spawn(Component& attack, WeaponSo& data, Vector3 position, Quaternion rotation,
                                    Transform* parent = nullptr);
    // The point-blank rule: strikes `target` through the projectile when it is already within reach.
    static void HitIfPointBlank(HitController& projectile, Vector3 spawnPoint, Transform* target,
                                DamageType damageType);
};

}  // namespace halvorn
