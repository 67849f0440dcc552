/*
 * Carries the bomber's attack from fuse to blast. StartAttack arms the weapon and starts a routine
 * that flashes the body through Paint and then calls Explode, which damages what stands in the
 * radius and returns the bomber to the pool. Initialize has to run before the attack, since the
 * blast damage is worked out in OnInitializeComplete. The object is used again after pooling, so
 * OnEnable and OnDisable restore its state.
 */
#include "game/agents/enemies/weapons/EnemyBombController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/AliveEnemyCounter.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/combat/HealthBase.h"
#include "game/combat/IHittable.h"
#include "game/framework/BoolRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyBombController::Reflect(TypeBuilder<EnemyBombController>& builder) {
    builder.Base<EnemyAttackCore>()
        .Field("AIController", &EnemyBombController::AIController)
        .Field("ExplosionParticle", &EnemyBombController::ExplosionParticle)
        .Field("ExplosionRadius", &EnemyBombController::ExplosionRadius)
        .Field("DamageMultiplier", &EnemyBombController::DamageMultiplier)
        .Field("BombObject", &EnemyBombController::BombObject)
        .Field("FlickRenderers", &EnemyBombController::FlickRenderers)
        .Field("FlickCount", &EnemyBombController::FlickCount)
        .Field("FlickTime", &EnemyBombController::FlickTime)
        .Field("FlickColor", &EnemyBombController::FlickColor)
        .Field("IsPlayerOutsideTheBase", &EnemyBombController::IsPlayerOutsideTheBase)
        .Field("PlayerTransform", &EnemyBombController::PlayerTransform)
        .Field("AliveEnemyCount", &EnemyBombController::AliveEnemyCount);
}

void EnemyBombController::OnEnable() {
    // Without this a bomber that comes back from the pool would ignore StartAttack.
    _armed = false;
    if (GameObject* bomb = BombObject.Get()) bomb->SetActive(true);
}

void EnemyBombController::OnDisable() {
    // Only in mid-flash: at other times the saved colours may be missing or out of date.
    if (_flashing) Paint(false);
}

void EnemyBombController::OnInitializeComplete() {
    // A damage of 10 with a multiplier of 5 gives 50. The conversion saturates, so an oversized
    // product does not overflow.
    _damage = Mathf::FloatToIntSaturating(DamageMultiplier * static_cast<float>(Damage));
}

void EnemyBombController::StartAttack() {
    // A second start while the fuse burns would run a second routine beside the first.
    if (_armed) return;
    _armed = true;
    StartRoutine(FlickAndExplode());
}

void EnemyBombController::Paint(bool flash) {
    if (flash) {
        // Saved afresh at each flash, with white standing in for a missing renderer so that the
        // indices keep matching FlickRenderers.
        _colors.clear();
        for (const auto& part : FlickRenderers)
            _colors.push_back(part.Get() != nullptr ? part->BaseColor : Color::White());
    }
    for (size_t i = 0; i < FlickRenderers.size(); ++i) {
        if (MeshRenderer* part = FlickRenderers[i].Get())
            part->SetColor("_BaseColor",
                           flash ? FlickColor : (i < _colors.size() ? _colors[i] : part->BaseColor));
    }
    _flashing = flash;
}

// Runs on this weapon, so the pool taking the bomber away also stops the fuse.
Routine EnemyBombController::FlickAndExplode() {
    // Three flashes of 0.5 seconds on and 0.5 off put the blast 3 seconds after the start. A count
    // of 0 goes to the blast with no wait.
    for (int32_t i = 0; i < FlickCount; ++i) {
        Paint(true);
        co_await WaitRealSeconds{FlickTime};
        Paint(false);
        co_await WaitRealSeconds{FlickTime};
    }
    Explode();
}

bool EnemyBombController::IsSparedPlayer(const GameObject& object) const {
    const Transform* player = PlayerTransform != nullptr ? PlayerTransform->Value() : nullptr;
    // Matched through the hierarchy, so a collider on a part below the player's transform is
    // recognised as the player.
    if (player == nullptr || !object.GetTransform().IsChildOf(*player)) return false;
    // With no flag assigned the player is treated as inside and spared.
    return IsPlayerOutsideTheBase == nullptr || !IsPlayerOutsideTheBase->Value();
}

void EnemyBombController::Explode() {
    World& world = GetWorld();
    // The centre and the target positions are both flattened, so the hit direction has no vertical
    // part.
    const Vector3 centre = FlatOnY(GetTransform().Position());
    if (ExplosionParticle != nullptr) world.Pool().Spawn(*ExplosionParticle, centre, Quaternion::Identity());
    if (const PhysicsWorld* physics = PhysicsWorld::Of(world)) {
        std::vector<IHittable*> struck;
        // All layers are queried, not AttackLayer, which is how the bomber and other enemies come
        // into the blast.
        for (Collider* collider :
             physics->OverlapSphere(centre, ExplosionRadius, ALL_LAYERS, QueryTriggers::Ignore)) {
            GameObject& object = collider->GetGameObject();
            auto* hittable = object.GetComponent<IHittable>();
            if (hittable == nullptr || IsSparedPlayer(object)) continue;
            // A body with several colliders is still one target.
            if (std::find(struck.begin(), struck.end(), hittable) != struck.end()) continue;
            struck.push_back(hittable);
        }
        // Handles, because a blast that kills may send what it struck back to the pool.
        std::vector<std::pair<Ref<Component>, Vector3>> targets;
        // Directions are worked out for all targets before any damage is dealt, so one hit cannot
        // alter the direction of the next.
        for (IHittable* hittable : struck) {
            auto* component = dynamic_cast<Component*>(hittable);
            if (component == nullptr) continue;
            targets.emplace_back(component->Handle<Component>().Leased(),
                                 DirectionTo(centre, FlatOnY(component->GetTransform().Position())));
        }
        for (const auto& [target, direction] : targets) {
            // Resolved again just before the hit, so a target that an earlier hit made unavailable
            // is skipped.
            if (auto* hittable = dynamic_cast<IHittable*>(target.Get()))
                hittable->GiveDamage(static_cast<float>(_damage), centre, direction, HIT_FORCE,
                                     DamageType::None);
        }
    }
    EnemyAIController* bomber = AIController.Get();
    if (bomber == nullptr) return;
    // Read after the damage loop, because the blast may have killed the bomber itself; the count
    // is lowered here only if it is still alive.
    const HealthBase* health = bomber->Health.Get();
    if (health != nullptr && health->IsAlive()) AliveEnemyCounter::Remove(AliveEnemyCount);
    world.Pool().Return(bomber->GetGameObject());
}

}  // namespace halvorn::AI_Enemy::Weapon
