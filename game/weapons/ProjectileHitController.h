#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/weapons/HitController.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class IHittable;
class ProjectileMovementCore;
struct RaycastHit;

// A flying projectile that finds what it strikes with a ray from where it left the pool to where it is
// now. The ray grows with the flight, so an enemy stepping onto the path behind a bullet is still struck.
// The movement runs in the update phase and the ray after it, in the late update.
class ProjectileHitController : public HitController {
public:
    static constexpr float MIN_RAY_LENGTH = 0.00001f;

    float Lifetime = 0.0f;

    static void Reflect(TypeBuilder<ProjectileHitController>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override {}
    void OnUpdate() override;
    void OnLateUpdate() override;
    void HitTo(Transform& target, DamageType damageType) override;
    void DespawnBullet();

protected:
    // Whether it moves, ages and casts rays now; a held projectile waits.
    virtual bool IsFlying() const { return true; }
    // What the projectile does after striking: `fromRay` is false for a point-blank hit.
    virtual void OnStrike(bool fromRay);
    void TickLifeTime() override;
    void SpawnHitParticle(Vector3 position);
    ProjectileMovementCore* Movement() const { return _movement.Get(); }

    Vector3 _oldPosition;
    float _lifetimeTimer = 0.0f;

private:
    Ref<ProjectileMovementCore> _movement;
};

}  // namespace halvorn
