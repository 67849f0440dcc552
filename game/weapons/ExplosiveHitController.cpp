/*
 * Runs a thrown explosive from launch to blast. A fuse and a contact count run side by side, and
 * whichever reaches its limit first calls Explode. That strikes the surroundings, shows the effect
 * and hands the object back to the pool, so enabling must restore the state for the next throw.
 */
#include "game/weapons/ExplosiveHitController.h"

#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/weapons/PrjMoveBhvPhysicsBody.h"
#include "game/weapons/SphereBlast.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void ExplosiveHitController::Reflect(TypeBuilder<ExplosiveHitController>& builder) {
    builder.Base<HitController>()
        .Field("ExplosionRadius", &ExplosiveHitController::ExplosionRadius)
        .Field("MaxJumpCount", &ExplosiveHitController::MaxJumpCount)
        .Field("Lifetime", &ExplosiveHitController::Lifetime)
        .Field("GroundLayer", &ExplosiveHitController::GroundLayer);
}

void ExplosiveHitController::OnCreate() {
    FindMovement();
}

void ExplosiveHitController::OnEnable() {
    FindMovement();
    // A pooled object keeps its old values; without these resets it would start with a partly
    // burnt fuse and old bounces.
    _lifetimeTimer = 0.0f;
    _jumpCount = 0;
    if (Data != nullptr) Launch();
}

void ExplosiveHitController::OnStart() {
    Launch();
}

void ExplosiveHitController::OnUpdate() {
    TickLifeTime();
}

void ExplosiveHitController::TickLifeTime() {
    _lifetimeTimer += GetWorld().GetTime().DeltaTime();
    if (_lifetimeTimer < Lifetime) return;
    _lifetimeTimer = 0.0f;
    Explode();
}

void ExplosiveHitController::OnCollisionEnter(const Collision& collision) {
    // GroundLayer is a bit mask: with a value of 8, layer 3 gives 1 << 3 = 8 and the contact is
    // not counted.
    if ((GroundLayer & (1u << collision.OtherObject().Layer())) != 0) return;
    // Counted before comparing: with MaxJumpCount 3 the third contact explodes, and with 0 or 1
    // the first does.
    if (++_jumpCount >= MaxJumpCount) Explode();
}

void ExplosiveHitController::Explode() {
    // The fuse and a bounce may both come due in one frame; the second finds it back in the pool.
    if (!IsActiveAndEnabled()) return;
    const Transform& node = GetTransform();
    // Without data there is no blow, but the effect and the return to the pool still follow.
    if (Data != nullptr) {
        SphereBlast::Strike(GetWorld(), node.Position(), node.Forward(), ExplosionRadius, Data->HitLayers,
                            static_cast<float>(Data->Damage), HitForce, DamageType::None);
    }
    if (HitParticle != nullptr) GetWorld().Pool().Spawn(*HitParticle, node.Position(), node.Rotation());
    GetWorld().Pool().Return(*this);
}

void ExplosiveHitController::FindMovement() {
    auto* movement = GetComponent<PrjMoveBhvPhysicsBody>();
    // An empty handle makes Launch do nothing.
    _movement =
        movement != nullptr ? movement->Handle<PrjMoveBhvPhysicsBody>() : Ref<PrjMoveBhvPhysicsBody>();
}

void ExplosiveHitController::Launch() {
    if (PrjMoveBhvPhysicsBody* movement = _movement.Get())
        movement->HandleMovement(Data != nullptr ? Data->ProjectileSpeed : 0.0f);
}

}  // namespace halvorn
