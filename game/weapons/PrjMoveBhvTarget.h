#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/ProjectileMovementCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class HealthBase;
class Transform;

// Steers toward a living target, aiming at a fixed world height, and flies straight on once the target
// is gone or dead. It does nothing until it is given a target or switched on.
class PrjMoveBhvTarget : public ProjectileMovementCore {
public:
    static constexpr float AIM_HEIGHT = 1.5f;

    static void Reflect(TypeBuilder<PrjMoveBhvTarget>& builder);

    Transform* CurrentTarget() const { return _target.Get(); }
    HealthBase* TargetHealth() const { return _targetHealth.Get(); }
    void SetTarget(Transform* target);
    void SetMovementActive(bool active) { _isMovementActive = active; }
    bool IsMovementActive() const { return _isMovementActive; }

    void HandleMovement(float speed) override;
    void OnDisable() override;

private:
    Ref<HealthBase> _targetHealth;
    Ref<Transform> _target;
    bool _isMovementActive = false;
};

}  // namespace halvorn
