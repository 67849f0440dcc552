#include "game/agents/EnemyDamageReaction.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/combat/SpecialAttackData.h"

namespace halvorn {

namespace {

constexpr float SLIDE_SECONDS = 1.0f;
constexpr float BURN_FORCE = 5.0f;

}  // namespace

void EnemyDamageReaction::OnUpdate() {
    HealthBase* health = Health.Get();
    if (health == nullptr || !health->IsAlive() || !_isFiring) return;
    if (_currentFireDuration <= 0.0f) {
        StopFire();
        return;
    }
    const float delta = GetWorld().GetTime().DeltaTime();
    _currentFireDuration -= delta;
    _elapsedFireDuration += delta;
    if (_elapsedFireDuration >= SpecialAttackData::FIRE_DAMAGE_RATE) {
        health->Damage(_fireDamage, BURN_FORCE, Vector3::Up(), GetTransform().Position());
        _elapsedFireDuration = 0.0f;
    }
}

void EnemyDamageReaction::OnDisable() {
    _currentFireDuration = 0.0f;
    _elapsedFireDuration = 0.0f;
    _fireDamage = 0.0f;
    _isFiring = false;
    // An enemy going back to the pool mid-slide must not be dragged across the map on its next use.
    if (_slide.IsActive()) {
        _slide.Kill();
        if (Rigidbody* body = Rb.Get()) body->SetKinematic(false);
    }
}

void EnemyDamageReaction::Fire(float damage) {
    _fireDamage = damage;
    _currentFireDuration = SpecialAttackData::FIRE_DURATION;
    if (_isFiring) return;
    PlayFireParticles(true);
    _isFiring = true;
}

void EnemyDamageReaction::StopFire() {
    if (!_isFiring) return;
    _isFiring = false;
    PlayFireParticles(false);
}

void EnemyDamageReaction::PlayFireParticles(bool play) {
    for (const Ref<GameObject>& effect : FireParticles) {
        if (GameObject* object = effect.Get()) object->SetActive(play);
    }
}

void EnemyDamageReaction::KnockBack(Vector3 hitDirection, bool isAlive) {
    if (!CanKnockBack || !isAlive) return;
    Transform* parent = EnemyParent.Get();
    if (parent == nullptr) return;
    const Vector3 flat{hitDirection.x, 0.0f, hitDirection.z};
    const float reach = flat.Length() * SpecialAttackData::KNOCKBACK_DISTANCE;
    const Vector3 from = parent->Position();
    Vector3 destination = from + flat * SpecialAttackData::KNOCKBACK_DISTANCE;
    RaycastHit wall;
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    // Stopped half a step short of where the wall was struck: a long wall's pivot can lie metres along
    // it or behind it, which would pull the enemy sideways or through.
    if (physics != nullptr && physics->Raycast(from, hitDirection, wall, reach, WallControlLayer))
        destination = wall.Point - 0.5f * hitDirection;

    // A new hit restarts the slide from where the enemy is now.
    _slide.Kill();
    if (Rigidbody* body = Rb.Get()) body->SetKinematic(true);
    _slide =
        NodeTweens::Move(GetWorld().Tweens(), *parent, destination, SLIDE_SECONDS).OnComplete([body = Rb] {
            if (Rigidbody* slid = body.Get()) slid->SetKinematic(false);
        });
}

void EnemyDamageReaction::Reflect(TypeBuilder<EnemyDamageReaction>& builder) {
    builder.Base<DamageReactionControllerCore>()
        .Field("FireParticles", &EnemyDamageReaction::FireParticles)
        .Field("Rb", &EnemyDamageReaction::Rb)
        .Field("EnemyParent", &EnemyDamageReaction::EnemyParent)
        .Field("Health", &EnemyDamageReaction::Health)
        .Field("WallControlLayer", &EnemyDamageReaction::WallControlLayer)
        .Field("CanKnockBack", &EnemyDamageReaction::CanKnockBack);
}

}  // namespace halvorn
