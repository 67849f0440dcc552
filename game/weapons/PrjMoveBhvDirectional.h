#pragma once

#include "game/weapons/ProjectileMovementCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Straight ahead along the projectile's forward direction.
class PrjMoveBhvDirectional : public ProjectileMovementCore {
public:
    static void Reflect(TypeBuilder<PrjMoveBhvDirectional>& builder);

    void HandleMovement(float speed) override;
};

}  // namespace halvorn
