#pragma once

#include "engine/core/Math.h"
#include "game/weapons/ChargingAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ObjectTemplate;

// The charge gun: opens its three claws over one fire interval while a ball grows between them, then
// blasts everything within HitRadius. Once a charge has begun the blast goes off whether or not a
// target is left.
class ChargedAttack : public ChargingAttackCore {
public:
    Ref<Transform> Claw1;
    Ref<Transform> Claw2;
    Ref<Transform> Claw3;
    // Local Euler angles, degrees.
    Vector3 Claw1OpenRotation;
    Vector3 Claw2OpenRotation;
    Vector3 Claw3OpenRotation;
    Vector3 Claw1CloseRotation;
    Vector3 Claw2CloseRotation;
    Vector3 Claw3CloseRotation;
    float HitRadius = 0.0f;
    float HitForce = 10.0f;
    ObjectTemplate* ExplosionParticle = nullptr;

    static void Reflect(TypeBuilder<ChargedAttack>& builder);

    void StartAttack() override;

protected:
    void ResetPose() override;

private:
    void TakeBall(WeaponSo& data);
    void Release(WeaponSo& data);
    void Explode(const WeaponSo& data);
    void TurnClaws(bool open, float duration);
};

}  // namespace halvorn
