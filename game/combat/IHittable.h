#pragma once

#include "engine/core/Math.h"
#include "game/combat/DamageType.h"

namespace halvorn {

// The one way damage enters anything alive. Hit sources find it on the object of the collider they touched
// and never look for a concrete health type.
class IHittable {
public:
    virtual ~IHittable() = default;

    virtual void GiveDamage(float damage, Vector3 hitPoint, Vector3 hitDirection, float force,
                            DamageType damageType) = 0;
};

}  // namespace halvorn
