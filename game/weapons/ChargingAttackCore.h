#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/tween/Tween.h"
#include "game/weapons/WeaponAttackCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ChargedFireController;
class ProjectileHitControllerDelayedBullets;
class Transform;
class WeaponCore;
class WeaponSo;

// An attack that holds a projectile on the weapon while it charges for one fire interval, then releases.
// IsCharging on the fire controller is held from the start of the charge to the end of the release, which
// is what paces the shots. Every tween of a charge dies when the weapon is hidden or shown again, so a
// hidden weapon never fires and a late completion never reaches a projectile that went back to the pool.
class ChargingAttackCore : public WeaponAttackCore {
public:
    // How much of the charge the held projectile's own animation (pull-back, growth) is shorter.
    static constexpr float HOLD_LEAD_SECONDS = 0.5f;
    static constexpr float RELEASE_SECONDS = 0.1f;

    Ref<Transform> BulletSpawnPoint;
    Ref<Transform> OwnerTransform;
    ResponseList FireEvent;
    Ref<halvorn::ChargedFireController> ChargedFireController;

    static void Reflect(TypeBuilder<ChargingAttackCore>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ProjectileHitControllerDelayedBullets* CurrentProjectile() const { return _currentProjectile.Get(); }
    bool IsBusy() const;

protected:
    // The weapon data when the attack can run at all: a weapon that cannot fire has no charge time.
    WeaponSo* ReadyData() const;
    Transform* CurrentTarget() const;
    static float ChargeTime(const WeaponSo& data);
    // The charge less the lead, never below 0.
    static float HoldTime(const WeaponSo& data);
    void SetCharging(bool charging);
    // Takes the weapon's projectile, parented to this node, and holds it.
    ProjectileHitControllerDelayedBullets* TakeProjectile(WeaponSo& data, Quaternion rotation);
    void DiscardProjectile();
    void ForgetProjectile() { _currentProjectile = {}; }
    // Tweens started here die with this component and on every disable and enable.
    void Track(TweenHandle tween);
    void KillTweens();
    // Fire event and sound, raised on every release.
    void AnnounceShot(const WeaponSo& data);
    // Back to the resting look, at once.
    virtual void ResetPose() = 0;

private:
    Ref<WeaponCore> _weaponCoreRef;
    Ref<ProjectileHitControllerDelayedBullets> _currentProjectile;
    std::vector<TweenHandle> _tweens;
};

}  // namespace halvorn
