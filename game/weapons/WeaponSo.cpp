/*
 * Works out a weapon's damage, shot interval and damage per second from its fields.
 * DamagePerSecond uses the stored Damage, so a new upgrade level shows there only after
 * UpdateWeaponData.
 */
#include "game/weapons/WeaponSo.h"

#include <limits>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/economy/UpgradableSo.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void WeaponSo::Reflect(TypeBuilder<WeaponSo>& builder) {
    builder.Field("ID", &WeaponSo::ID)
        .Field("FireRate", &WeaponSo::FireRate)
        .Field("Range", &WeaponSo::Range)
        .Field("Damage", &WeaponSo::Damage)
        .Field("WeaponUpgradable", &WeaponSo::WeaponUpgradable)
        .Field("PlayFireSound", &WeaponSo::PlayFireSound)
        .Field("FireSound", &WeaponSo::FireSound)
        .Field("AnimationController", &WeaponSo::AnimationController)
        .Field("HaveProjectile", &WeaponSo::HaveProjectile)
        .Field("ProjectileCount", &WeaponSo::ProjectileCount)
        .Field("ProjectileTemplate", &WeaponSo::ProjectileTemplate)
        .Field("ProjectileSpeed", &WeaponSo::ProjectileSpeed)
        .Field("SpreadAngle", &WeaponSo::SpreadAngle)
        .Field("HitLayers", &WeaponSo::HitLayers);
}

void WeaponSo::UpdateWeaponData(World& world) {
    if (WeaponUpgradable == nullptr) return;
    const double multiplier = static_cast<double>(RemoteManager::Of(world).PlayerDamageMultiplier);
    // Starts from the track's value, not the old Damage, so repeated calls do not compound. A
    // value of 10 with a factor of 1.25 gives 12.5, stored as 12.
    Damage = Mathf::DoubleToIntSaturating(WeaponUpgradable->CurrentValue() * multiplier);
}

float WeaponSo::FireInterval() const {
    // A FireRate of 120 gives 0.5 seconds; the guard keeps zero out of the division.
    return CanFire() ? SECONDS_PER_MINUTE / FireRate : std::numeric_limits<float>::infinity();
}

float WeaponSo::DamagePerSecond() const {
    if (ProjectileTemplate == nullptr) return NO_PROJECTILE_DPS;
    if (!CanFire()) return 0.0f;
    // Damage 10, three projectiles and FireRate 120 give 30 / 0.5 = 60.
    return static_cast<float>(Mathf::SaturatingMultiply(Damage, ProjectileCount)) / FireInterval();
}

}  // namespace halvorn
