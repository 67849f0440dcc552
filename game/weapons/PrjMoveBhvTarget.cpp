/*
 * Homing movement: SetTarget stores the target's transform and health and switches the movement
 * on, and HandleMovement turns toward the target before stepping forward. OnDisable switches it
 * off, so a reused projectile does not set off by itself.
 */
#include "game/weapons/PrjMoveBhvTarget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void PrjMoveBhvTarget::Reflect(TypeBuilder<PrjMoveBhvTarget>& builder) {
    builder.Base<ProjectileMovementCore>();
}

void PrjMoveBhvTarget::SetTarget(Transform* target) {
    _target = target != nullptr ? Ref<Transform>(target, target->GetGameObject().GetHandleId()).Leased()
                                : Ref<Transform>();
    auto* health = target != nullptr ? target->GetGameObject().GetComponent<HealthBase>() : nullptr;
    _targetHealth = health != nullptr ? health->Handle<HealthBase>().Leased() : Ref<HealthBase>();
    // Set for a null target too: the projectile then flies straight along its current rotation.
    _isMovementActive = true;
}

void PrjMoveBhvTarget::HandleMovement(float speed) {
    if (!_isMovementActive) return;
    Transform& node = GetTransform();
    if (Transform* target = _target.Get()) {
        const HealthBase* health = _targetHealth.Get();
        // A target without a HealthBase is never steered toward.
        if (health != nullptr && health->IsAlive()) {
            const Vector3 position = target->Position();
            // Only x and z follow the target: one at (3, 0, 4) is aimed at as (3, 1.5, 4).
            node.LookAt({position.x, AIM_HEIGHT, position.z});
        }
    }
    node.SetPosition(node.Position() + node.Forward() * (speed * GetWorld().GetTime().DeltaTime()));
}

void PrjMoveBhvTarget::OnDisable() {
    _isMovementActive = false;
}

}  // namespace halvorn
