/*
 * Moves a projectile, ages it and turns contact into damage. OnUpdate moves it and counts its
 * lifetime, then OnLateUpdate casts the ray from _oldPosition to where it now is, while HitTo
 * deals a hit without a ray. Both ways of hitting spawn the particle, call OnStrike and give the
 * damage last. OnStrike returns the projectile to the pool unless a derived class does otherwise.
 */
#include "game/weapons/ProjectileHitController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/combat/IHittable.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/ProjectileMovementCore.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void ProjectileHitController::Reflect(TypeBuilder<ProjectileHitController>& builder) {
    builder.Base<HitController>().Field("Lifetime", &ProjectileHitController::Lifetime);
}

void ProjectileHitController::OnCreate() {
    if (auto* movement = GetComponent<ProjectileMovementCore>())
        _movement = movement->Handle<ProjectileMovementCore>();
}

void ProjectileHitController::OnEnable() {
    _oldPosition = GetTransform().Position();
    _lifetimeTimer = 0.0f;
}

void ProjectileHitController::OnUpdate() {
    if (!IsFlying()) return;
    if (ProjectileMovementCore* movement = _movement.Get()) {
        movement->HandleMovement(Data != nullptr ? Data->ProjectileSpeed : 0.0f);
    } else {
        Log::Error("Each projectile needs a movement behaviour", GetGameObject().Name());
    }
    // Reached without data or a movement as well, so a projectile that cannot move still expires.
    TickLifeTime();
}

void ProjectileHitController::TickLifeTime() {
    _lifetimeTimer += GetWorld().GetTime().DeltaTime();
    if (_lifetimeTimer < Lifetime) return;
    _lifetimeTimer = 0.0f;
    DespawnBullet();
}

void ProjectileHitController::OnLateUpdate() {
    if (!IsFlying() || Data == nullptr) return;
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) return;
    const Vector3 position = GetTransform().Position();
    const Vector3 segment = position - _oldPosition;
    const float length = segment.Length();
    // A projectile that has barely moved has a length near zero, and dividing by it would give a
    // useless direction.
    const Vector3 direction = length > MIN_RAY_LENGTH ? segment / length : Vector3::Zero();
    RaycastHit hit;
    if (!physics->Raycast(_oldPosition, direction, hit, length, Data->HitLayers)) return;

    // Read before the reaction, which may send this projectile back to the pool.
    auto* hittable = hit.Object().GetComponent<IHittable>();
    SpawnHitParticle(hit.Point);
    OnStrike(true);
    // An object on the hit layers that takes no damage still stops the projectile: the particle
    // and the strike have already happened.
    if (hittable == nullptr) return;
    hittable->GiveDamage(static_cast<float>(Data->Damage), hit.Point, direction, HitForce, DamageType::None);
    AudioManager::Play(SoundId::EnemyDeath, GetTransform());
}

// Nothing has been flown yet, so the projectile's own position serves as the hit point and the
// direction runs from there to the target. The position is read before OnStrike, which may give
// the projectile back. Without Data not even the particle appears.
void ProjectileHitController::HitTo(Transform& target, DamageType) {
    if (Data == nullptr) return;
    const Vector3 position = GetTransform().Position();
    auto* hittable = target.GetGameObject().GetComponent<IHittable>();
    SpawnHitParticle(position);
    OnStrike(false);
    if (hittable == nullptr) return;
    hittable->GiveDamage(static_cast<float>(Data->Damage), position,
                         (target.Position() - position).Normalized(), HitForce, DamageType::None);
}

void ProjectileHitController::OnStrike(bool) {
    DespawnBullet();
}

void ProjectileHitController::DespawnBullet() {
    GetWorld().Pool().Return(*this);
    // Shrinks the ray to nothing, so no segment of the finished flight is left over.
    _oldPosition = GetTransform().Position();
}

void ProjectileHitController::SpawnHitParticle(Vector3 position) {
    // The particle is optional and takes the projectile's rotation, so callers spawn it before
    // OnStrike.
    if (HitParticle != nullptr) GetWorld().Pool().Spawn(*HitParticle, position, GetTransform().Rotation());
}

}  // namespace halvorn
