/*
 * Gives charging weapons their common parts: the test whether a charge may begin, one held
 * projectile, a list of running tweens and the flag that blocks the fire controller. A derived
 * StartAttack asks ReadyData and IsBusy, sets the flag and tracks its tweens. Its release must
 * then discard or forget the projectile and clear the flag, on the failing path as well.
 */
#include "game/weapons/ChargingAttackCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/presentation/AudioManager.h"
#include "game/weapons/ChargedFireController.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

void ChargingAttackCore::Reflect(TypeBuilder<ChargingAttackCore>& builder) {
    builder.Base<WeaponAttackCore>()
        .Field("BulletSpawnPoint", &ChargingAttackCore::BulletSpawnPoint)
        .Field("OwnerTransform", &ChargingAttackCore::OwnerTransform)
        .Field("FireEvent", &ChargingAttackCore::FireEvent)
        .Field("ChargedFireController", &ChargingAttackCore::ChargedFireController);
}

void ChargingAttackCore::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) _weaponCoreRef = core->Handle<WeaponCore>();
}

// OnDisable leaves the held projectile and the flag as they are, so a charge that was cut off is
// cleared up here. The tweens go first, so that none can move the projectile or the pose after the
// reset.
void ChargingAttackCore::OnEnable() {
    KillTweens();
    DiscardProjectile();
    SetCharging(false);
    ResetPose();
}

void ChargingAttackCore::OnDisable() {
    KillTweens();
    ResetPose();
}

// Covers charge, hold and release tweens alike. Without a ChargedFireController SetCharging does
// nothing, and this test alone keeps two charges from overlapping.
bool ChargingAttackCore::IsBusy() const {
    return std::any_of(_tweens.begin(), _tweens.end(), [](const TweenHandle& t) { return t.IsActive(); });
}

WeaponSo* ChargingAttackCore::ReadyData() const {
    const WeaponCore* core = _weaponCoreRef.Get();
    WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    if (data == nullptr || !data->CanFire()) return nullptr;
    // Later steps dereference both without a test: TakeProjectile the spawn point, the bow's
    // release the owner.
    if (!BulletSpawnPoint || !OwnerTransform) {
        Log::Error("A charged attack needs a BulletSpawnPoint and an OwnerTransform: nothing charged",
                   GetGameObject().Name());
        return nullptr;
    }
    return data;
}

Transform* ChargingAttackCore::CurrentTarget() const {
    const WeaponCore* core = _weaponCoreRef.Get();
    const WeaponTargetSelector* selector = core != nullptr ? core->TargetSelector.Get() : nullptr;
    return selector != nullptr ? selector->CurrentTarget() : nullptr;
}

float ChargingAttackCore::ChargeTime(const WeaponSo& data) {
    return data.FireInterval();
}

float ChargingAttackCore::HoldTime(const WeaponSo& data) {
    // An interval of 0.3 s would give -0.2 s, so the result is 0 and the hold animation has no
    // length.
    return std::max(0.0f, ChargeTime(data) - HOLD_LEAD_SECONDS);
}

void ChargingAttackCore::SetCharging(bool charging) {
    if (auto* controller = ChargedFireController.Get()) controller->IsCharging = charging;
}

ProjectileHitControllerDelayedBullets* ChargingAttackCore::TakeProjectile(WeaponSo& data,
                                                                          Quaternion rotation) {
    Ref<HitController> spawned =
        ProjectileLauncher::Spawn(*this, data, BulletSpawnPoint->Position(), rotation, &GetTransform());
    if (!spawned) return nullptr;
    // Another kind of projectile would not wait for the release, so it is returned to the pool and
    // the charge goes on without one.
    auto* held = dynamic_cast<ProjectileHitControllerDelayedBullets*>(spawned.Get());
    if (held == nullptr) {
        Log::Error("ProjectileTemplate " + data.ProjectileTemplate->Path() +
                       " must wait until released (ProjectileHitControllerDelayedBullets)",
                   GetGameObject().Name());
        GetWorld().Pool().Return(*spawned);
        return nullptr;
    }
    // The leased handle stops resolving once the projectile is back in the pool, so
    // CurrentProjectile then gives null and not an object that may be in use elsewhere.
    _currentProjectile = held->Handle<ProjectileHitControllerDelayedBullets>().Leased();
    return held;
}

void ChargingAttackCore::DiscardProjectile() {
    // Does nothing when no projectile is held, so callers need not check.
    if (auto* held = _currentProjectile.Get()) held->DespawnBullet();
    _currentProjectile = {};
}

void ChargingAttackCore::Track(TweenHandle tween) {
    // Finished tweens are dropped on each addition, which keeps the list from growing shot after
    // shot.
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsActive(); });
    _tweens.push_back(tween);
}

void ChargingAttackCore::KillTweens() {
    // Moved out first: a kill callback may start or track another tween.
    std::vector<TweenHandle> tweens = std::move(_tweens);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _tweens.clear();
    for (TweenHandle& tween : tweens) tween.Kill();
}

void ChargingAttackCore::AnnounceShot(const WeaponSo& data) {
    FireEvent.Invoke();
    if (data.PlayFireSound) AudioManager::Play(data.FireSound);
}

}  // namespace halvorn
