#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/ProjectileMovementCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Rigidbody;

// Throws the projectile's body once, from rest, along its forward direction; gravity and collisions do
// the rest. The speed is the impulse, so a heavier body flies slower.
class PrjMoveBhvPhysicsBody : public ProjectileMovementCore {
public:
    static void Reflect(TypeBuilder<PrjMoveBhvPhysicsBody>& builder);

    void OnCreate() override;
    void HandleMovement(float speed) override;

private:
    Ref<Rigidbody> _body;
};

}  // namespace halvorn
