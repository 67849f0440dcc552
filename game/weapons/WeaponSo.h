#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"
#include "game/framework/SoundIds.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class AnimatorController;
class ObjectTemplate;
class UpgradableSo;
class World;

// The numbers of one weapon. A player weapon reads FireRate as shots per minute, a soldier's gun as
// seconds between shots, so one asset is never shared between the two kinds of reader.
class WeaponSo : public DataAsset {
public:
    // What DamagePerSecond reads when the weapon throws nothing: the panels show it as "no value".
    static constexpr float NO_PROJECTILE_DPS = -999.0f;
    static constexpr float SECONDS_PER_MINUTE = 60.0f;

    // Written to the player animation's "Weapon" parameter; editor data, never derived from sound names.
    int32_t ID = 0;
    float FireRate = 0.0f;
    float Range = 0.0f;
    // Recomputed from the upgrade track for player weapons; kept as edited without one.
    int32_t Damage = 0;
    UpgradableSo* WeaponUpgradable = nullptr;
    bool PlayFireSound = true;
    SoundId FireSound = SoundId::Wpn01Pistol;
    // The player's animation set while this weapon is held.
    AnimatorController* AnimationController = nullptr;
    bool HaveProjectile = true;
    int32_t ProjectileCount = 1;
    ObjectTemplate* ProjectileTemplate = nullptr;
    float ProjectileSpeed = 0.0f;
    // Radians.
    float SpreadAngle = 0.0f;
    uint32_t HitLayers = 0;

    static void Reflect(TypeBuilder<WeaponSo>& builder);

    // Damage = the track's current value times the player's damage factor in `world`, truncated toward zero
    // and held inside the int range, so the developer cheat's factor cannot overflow it.
    void UpdateWeaponData(World& world);
    // Whether FireRate gives a weapon that can shoot at all.
    bool CanFire() const { return FireRate > 0.0f; }
    // Seconds between shots for a player weapon; infinite for a weapon that cannot fire, so no timer ever
    // reaches it.
    float FireInterval() const;
    float DamagePerSecond() const;
};

}  // namespace halvorn
