/*
 * Steps a projectile along its own forward direction, scaled by frame time: speed 20 over a 0.02 s
 * frame moves it 0.4.
 */
#include "game/weapons/PrjMoveBhvDirectional.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void PrjMoveBhvDirectional::Reflect(TypeBuilder<PrjMoveBhvDirectional>& builder) {
    builder.Base<ProjectileMovementCore>();
}

void PrjMoveBhvDirectional::HandleMovement(float speed) {
    Transform& node = GetTransform();
    node.SetPosition(node.Position() + node.Forward() * (speed * GetWorld().GetTime().DeltaTime()));
}

}  // namespace halvorn
