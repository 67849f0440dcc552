/*
 * Deals knock-back damage along two paths in one flight: a sphere strike on each late update and a
 * single blow on trigger entry. The list of struck objects guards only the entry path; the sphere
 * strike does not consult it. A point-blank hit uses neither and ends the flight itself.
 */
#include "game/weapons/KnockBackHitController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/IHittable.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/SphereBlast.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void KnockBackHitController::Reflect(TypeBuilder<KnockBackHitController>& builder) {
    builder.Base<ProjectileHitController>().Field("HitRadius", &KnockBackHitController::HitRadius);
}

void KnockBackHitController::OnEnable() {
    ProjectileHitController::OnEnable();
    // Left uncleared, objects struck in the previous flight would be passed over in this one.
    _hittables.clear();
}

void KnockBackHitController::OnLateUpdate() {
    if (Data == nullptr) return;
    const Transform& node = GetTransform();
    SphereBlast::Strike(GetWorld(), node.Position(), node.Forward(), HitRadius, Data->HitLayers,
                        static_cast<float>(Data->Damage), HitForce, DamageType::KnockBack,
                        [this](const RaycastHit& hit, IHittable* struck) {
                            // Each reported hit shows a particle, but only one with something
                            // hittable makes a sound.
                            SpawnHitParticle(hit.Point);
                            if (struck != nullptr) AudioManager::Play(SoundId::EnemyDeath, GetTransform());
                        });
}

void KnockBackHitController::OnTriggerEnter(Collider& other) {
    GameObject& object = other.GetGameObject();
    // With HitLayers 6, layer 2 gives 4 and passes, while layer 3 gives 8 and is turned away.
    if (Data == nullptr || (Data->HitLayers & (1u << object.Layer())) == 0) return;
    auto* hittable = object.GetComponent<IHittable>();
    if (hittable == nullptr) return;
    // Compared by object, so several colliders on one object still bring a single entry blow.
    if (std::any_of(_hittables.begin(), _hittables.end(),
                    [&](const Ref<GameObject>& r) { return r.Get() == &object; }))
        return;
    _hittables.push_back(object.Handle());
    const Vector3 position = GetTransform().Position();
    const Vector3 closest = other.ClosestPoint(position);
    SpawnHitParticle(closest);
    // The direction points away from the wave: a wave at x = 1 and a target at x = 4 give 3,
    // normalized to 1 along x.
    hittable->GiveDamage(static_cast<float>(Data->Damage), closest,
                         (object.GetTransform().Position() - position).Normalized(), HitForce,
                         DamageType::KnockBack);
    AudioManager::Play(SoundId::EnemyDeath, GetTransform());
}

// The caller's damage type is ignored; the blow is KnockBack whatever was asked for.
void KnockBackHitController::HitTo(Transform& target, DamageType) {
    if (Data == nullptr) return;
    // Copied before the despawn because the blow further down still needs it.
    const Vector3 position = GetTransform().Position();
    auto* hittable = target.GetGameObject().GetComponent<IHittable>();
    SpawnHitParticle(position);
    // Done before the hittable test, so the wave is spent even on a target that cannot be hurt.
    DespawnBullet();
    if (hittable == nullptr) return;
    hittable->GiveDamage(static_cast<float>(Data->Damage), position,
                         (target.Position() - position).Normalized(), HitForce, DamageType::KnockBack);
}

}  // namespace halvorn
