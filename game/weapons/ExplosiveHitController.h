#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/weapons/HitController.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class PrjMoveBhvPhysicsBody;

// The grenade: thrown once by its body, it bounces until MaxJumpCount contacts with anything but the
// ground, or until its fuse (Lifetime) burns down, then blasts everything within ExplosionRadius.
// The pool enables it before the attack writes Data, so the throw on enable uses the Data of its previous
// use (none the first time, then no throw), and its first frame throws it again with the attack's.
class ExplosiveHitController : public HitController {
public:
    float ExplosionRadius = 0.0f;
    int32_t MaxJumpCount = 0;
    float Lifetime = 0.0f;
    uint32_t GroundLayer = 0;

    static void Reflect(TypeBuilder<ExplosiveHitController>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override {}
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnCollisionEnter(const Collision& collision) override;
    // A grenade is not set off by a point-blank target.
    void HitTo(Transform&, DamageType) override {}
    void Explode();

protected:
    void TickLifeTime() override;

private:
    void FindMovement();
    void Launch();

    Ref<PrjMoveBhvPhysicsBody> _movement;
    float _lifetimeTimer = 0.0f;
    int32_t _jumpCount = 0;
};

}  // namespace halvorn
