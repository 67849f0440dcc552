/*
 * Launches a burst of pooled projectiles for one ranged attack. OnCreate caches the weapon
 * component, and the range, damage, template, count and spread all live in the data asset reached
 * through that handle. Initialisation writes range and damage into the asset, and StartAttack
 * hands the same asset to each projectile that has a HitController. Without the weapon component
 * or its data, neither step does anything.
 */
#include "game/agents/enemies/weapons/EnemyRangedAttack.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/weapons/HitController.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyRangedAttack::Reflect(TypeBuilder<EnemyRangedAttack>& builder) {
    builder.Base<EnemyAttackCore>()
        .Field("BulletSpawnPoint", &EnemyRangedAttack::BulletSpawnPoint)
        .Field("OwnerTransform", &EnemyRangedAttack::OwnerTransform)
        .Field("FireEvent", &EnemyRangedAttack::FireEvent);
}

void EnemyRangedAttack::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) _weaponCoreRef = core->Handle<WeaponCore>();
}

WeaponSo* EnemyRangedAttack::WeaponData() const {
    const WeaponCore* core = _weaponCoreRef.Get();
    return core != nullptr ? core->WeaponData : nullptr;
}

void EnemyRangedAttack::OnInitializeComplete() {
    if (WeaponSo* data = WeaponData()) {
        data->Range = AttackRange;
        data->Damage = Damage;
    }
}

void EnemyRangedAttack::StartAttack() {
    WeaponSo* data = WeaponData();
    const Transform* owner = OwnerTransform.Get();
    const Transform* spawnPoint = BulletSpawnPoint.Get();
    if (data == nullptr || data->ProjectileTemplate == nullptr || owner == nullptr || spawnPoint == nullptr)
        return;
    World& world = GetWorld();
    // The turned direction is carried into the next pass, so the spread adds up along the burst:
    // with a SpreadAngle of 10 the first projectile lies up to 10 from the owner's forward, the
    // second up to 20.
    Vector3 direction = owner->Forward();
    for (int32_t i = 0; i < data->ProjectileCount; ++i) {
        const float spread = world.GetRandom().Range(0.0f, data->SpreadAngle);
        direction =
            Vector3::RotateTowards(direction, world.GetRandom().OnUnitSphere(), spread, 0.0f).Normalized();
        Ref<GameObject> projectile = world.Pool().Spawn(*data->ProjectileTemplate, spawnPoint->Position(),
                                                        Quaternion::LookRotation(direction));
        if (GameObject* object = projectile.Get()) {
            if (auto* hit = object->GetComponent<HitController>()) hit->Data = data;
        }
    }
    // Raised once per attack, not per projectile, and not at all when the early check returns.
    FireEvent.Invoke();
}

}  // namespace halvorn::AI_Enemy::Weapon
