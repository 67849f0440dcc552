/*
 * Plays one crossbow shot as a chain of tweens. StartAttack draws the string; the draw's start
 * takes an arrow and its completion calls Loose, which releases the arrow and relaxes the string
 * with a second, short tween. The arrow is kept by the base class between these steps, so Loose
 * has to ask for it again and cope with its absence.
 */
#include "game/weapons/BowAttack.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/weapons/ProjectileAttack.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/ProjectileLauncher.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void BowAttack::Reflect(TypeBuilder<BowAttack>& builder) {
    builder.Base<ChargingAttackCore>().Field("MovePosZ", &BowAttack::MovePosZ);
}

void BowAttack::StartAttack() {
    WeaponSo* data = ReadyData();
    if (data == nullptr || IsBusy()) return;
    SetCharging(true);
    TweenHandle draw = GetWorld()
                           .Tweens()
                           .Value(RELAXED, DRAWN, ChargeTime(*data), [this](float v) { _stringTension = v; })
                           .SetTarget(static_cast<const Component*>(this))
                           .OnStart([this, data] { TakeArrow(*data); })
                           .OnComplete([this, data] { Loose(*data); });
    Track(draw);
}

void BowAttack::TakeArrow(WeaponSo& data) {
    ProjectileHitControllerDelayedBullets* arrow = TakeProjectile(data, GetTransform().Rotation());
    if (arrow == nullptr) return;
    // With a fire interval of 2 s the pull-back takes 1.5 s, so the arrow rests at MovePosZ for
    // the last half second of the draw.
    Track(NodeTweens::LocalMoveZ(GetWorld().Tweens(), arrow->GetTransform(), MovePosZ, HoldTime(data)));
}

void BowAttack::Loose(WeaponSo& data) {
    // The aim is read at release, so any turn the owner makes during the draw counts.
    const Vector3 direction =
        ProjectileAttack::Spread(OwnerTransform->Forward(), data.SpreadAngle, GetWorld().GetRandom());
    ProjectileHitControllerDelayedBullets* arrow = CurrentProjectile();
    Transform* target = CurrentTarget();
    // No release tween follows on this path, so the string and the charging flag must be reset
    // here. With the flag left set, the controller would refuse further shots.
    if (arrow == nullptr || target == nullptr) {
        DiscardProjectile();
        ResetPose();
        SetCharging(false);
        return;
    }
    KillTweens();  // the pull-back, should it still run
    ProjectileLauncher::HitIfPointBlank(*arrow, arrow->GetTransform().Position(), target, DamageType::None);
    // A point-blank hit has already sent it back to the pool.
    if ((arrow = CurrentProjectile()) != nullptr) {
        Transform& node = arrow->GetTransform();
        // Leaves the weapon's node before it is activated, so the bow's later movement no longer
        // carries the arrow along.
        node.SetParent(nullptr);
        node.SetRotation(Quaternion::LookRotation(direction));
        arrow->SetActive(true);
    }
    // Forgotten, not discarded: the arrow is now in flight, and a handle kept here would let the
    // next OnEnable despawn it.
    ForgetProjectile();
    AnnounceShot(data);
    Track(GetWorld()
              .Tweens()
              .Value(DRAWN, RELAXED, RELEASE_SECONDS, [this](float v) { _stringTension = v; })
              .SetTarget(static_cast<const Component*>(this))
              .OnComplete([this] { SetCharging(false); }));
}

}  // namespace halvorn
