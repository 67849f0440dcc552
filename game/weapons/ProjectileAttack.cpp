/*
 * Fires a volley from the weapon's data. For each projectile StartAttack turns the direction with
 * Spread, takes one from ProjectileLauncher, lets PrepareProjectile set it up and then applies the
 * point-blank check. The fire event and the sound come once, after the whole volley. The weapon
 * core is found once in OnCreate, but its data and selector are read anew on each attack.
 */
#include "game/weapons/ProjectileAttack.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/ProjectileHitController.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

void ProjectileAttack::Reflect(TypeBuilder<ProjectileAttack>& builder) {
    builder.Base<WeaponAttackCore>()
        .Field("BulletSpawnPoint", &ProjectileAttack::BulletSpawnPoint)
        .Field("OwnerTransform", &ProjectileAttack::OwnerTransform)
        .Field("FireEvent", &ProjectileAttack::FireEvent)
        .Field("DamageType", &ProjectileAttack::DamageType);
}

Vector3 ProjectileAttack::Spread(Vector3 direction, float spreadAngle, Random& random) {
    // Without spread no random number is drawn, so the world's random sequence does not move on.
    if (spreadAngle <= 0.0f) return direction;
    const Vector3 toward = random.OnUnitSphere();
    return Vector3::RotateTowards(direction, toward * direction.Length(), random.Range(0.0f, spreadAngle),
                                  0.0f);
}

bool ProjectileAttack::IsPointBlank(Vector3 spawnPoint, Vector3 target) {
    // Height is left out and squares are compared, which saves a root: offsets of 0.6 and 0.4 give
    // 0.52, within 0.5625, while 0.6 and 0.6 give 0.72 and are too far.
    const float dx = target.x - spawnPoint.x;
    const float dz = target.z - spawnPoint.z;
    return dx * dx + dz * dz <= POINT_BLANK_DISTANCE * POINT_BLANK_DISTANCE;
}

void ProjectileAttack::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) _weaponCoreRef = core->Handle<WeaponCore>();
}

void ProjectileAttack::StartAttack() {
    WeaponCore* core = _weaponCoreRef.Get();
    WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    const Transform* spawnPoint = BulletSpawnPoint.Get();
    const Transform* owner = OwnerTransform.Get();
    if (data == nullptr || data->ProjectileTemplate == nullptr || spawnPoint == nullptr || owner == nullptr) {
        Log::Error(
            "ProjectileAttack needs a weapon with a ProjectileTemplate, a BulletSpawnPoint and an "
            "OwnerTransform: nothing fired",
            GetGameObject().Name());
        return;
    }
    const WeaponTargetSelector* selector = core->TargetSelector.Get();
    Random& random = GetWorld().GetRandom();
    Vector3 direction = owner->Forward();
    for (int32_t i = 0; i < data->ProjectileCount; ++i) {
        // Overwrites the direction the next shot starts from: with a SpreadAngle of 0.1 the third
        // shot can be up to 0.3 radians off the aim.
        direction = Spread(direction, data->SpreadAngle, random);
        const Vector3 position = spawnPoint->Position();
        Ref<HitController> projectile =
            ProjectileLauncher::Spawn(*this, *data, position, Quaternion::LookRotation(direction));
        // A failed spawn ends the volley and skips the event and the sound, even if earlier
        // projectiles are already out.
        if (!projectile) return;
        // Stays null without a selector, so an override of PrepareProjectile must accept null.
        Transform* target = selector != nullptr ? selector->CurrentTarget() : nullptr;
        PrepareProjectile(*projectile, target);
        ProjectileLauncher::HitIfPointBlank(*projectile, position, target, DamageType);
    }
    FireEvent.Invoke();
    if (data->PlayFireSound) AudioManager::Play(data->FireSound);
}

}  // namespace halvorn
