/*
 * Charges a ball on the weapon and ends in a blast around the weapon's own node. The ball is held
 * and grown but not launched; the damage comes from SphereBlast. StartAttack runs the claws and a
 * separate clock tween side by side: the clock's start takes the ball and its completion calls
 * Release, which blasts, discards the ball, closes the claws and ends the charge.
 */
#include "game/weapons/ChargedAttack.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/weapons/ProjectileHitControllerDelayedBullets.h"
#include "game/weapons/SphereBlast.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void ChargedAttack::Reflect(TypeBuilder<ChargedAttack>& builder) {
    builder.Base<ChargingAttackCore>()
        .Field("Claw1", &ChargedAttack::Claw1)
        .Field("Claw2", &ChargedAttack::Claw2)
        .Field("Claw3", &ChargedAttack::Claw3)
        .Field("Claw1OpenRotation", &ChargedAttack::Claw1OpenRotation)
        .Field("Claw2OpenRotation", &ChargedAttack::Claw2OpenRotation)
        .Field("Claw3OpenRotation", &ChargedAttack::Claw3OpenRotation)
        .Field("Claw1CloseRotation", &ChargedAttack::Claw1CloseRotation)
        .Field("Claw2CloseRotation", &ChargedAttack::Claw2CloseRotation)
        .Field("Claw3CloseRotation", &ChargedAttack::Claw3CloseRotation)
        .Field("HitRadius", &ChargedAttack::HitRadius)
        .Field("HitForce", &ChargedAttack::HitForce)
        .Field("ExplosionParticle", &ChargedAttack::ExplosionParticle);
}

void ChargedAttack::StartAttack() {
    WeaponSo* data = ReadyData();
    if (data == nullptr || IsBusy()) return;
    SetCharging(true);
    // Must follow the IsBusy test: the claw turns are tracked too, so from here on the attack
    // counts as busy.
    TurnClaws(true, ChargeTime(*data));
    // The charge's own clock, so a gun without claw nodes still charges and fires.
    Track(GetWorld()
              .Tweens()
              .Value(0.0f, 1.0f, ChargeTime(*data), [](float) {})
              .SetTarget(static_cast<const Component*>(this))
              .OnStart([this, data] { TakeBall(*data); })
              .OnComplete([this, data] { Release(*data); }));
}

void ChargedAttack::TakeBall(WeaponSo& data) {
    ProjectileHitControllerDelayedBullets* ball = TakeProjectile(data, Quaternion::Identity());
    if (ball == nullptr) return;
    // With a fire interval of 1.2 s the ball reaches scale 1 after 0.7 s and keeps that size until
    // the blast.
    Track(NodeTweens::Scale(GetWorld().Tweens(), ball->GetTransform(), 1.0f, HoldTime(data)));
}

void ChargedAttack::Release(WeaponSo& data) {
    // This also stops claw turns that have not quite finished, since they last as long as the
    // clock. Otherwise they would compete with the closing turns started below.
    KillTweens();  // the ball's growth, should it still run
    // Without a held ball, for instance when the spawn failed, there is neither blast nor shot
    // event. The pose and the flag are reset at once so that the next charge can begin.
    if (CurrentProjectile() == nullptr) {
        ResetPose();
        SetCharging(false);
        return;
    }
    Explode(data);
    DiscardProjectile();
    AnnounceShot(data);
    TurnClaws(false, RELEASE_SECONDS);
    // The empty setter is intended: this tween only measures the release time, so IsCharging is
    // cleared even when no claw is set.
    Track(GetWorld()
              .Tweens()
              .Value(0.0f, 1.0f, RELEASE_SECONDS, [](float) {})
              .SetTarget(static_cast<const Component*>(this))
              .OnComplete([this] { SetCharging(false); }));
}

void ChargedAttack::Explode(const WeaponSo& data) {
    const Transform& node = GetTransform();
    // Centred on this node and not on the ball, so the blast does not depend on where the ball
    // hangs.
    SphereBlast::Strike(GetWorld(), node.Position(), node.Forward(), HitRadius, data.HitLayers,
                        static_cast<float>(data.Damage), HitForce, DamageType::None);
    // The particle is optional; the damage has been dealt by then.
    if (ExplosionParticle != nullptr)
        GetWorld().Pool().Spawn(*ExplosionParticle, node.Position(), Quaternion::Identity());
}

// Starts one tracked turn for each claw that is set and skips the others. Opening gets the whole
// charge time, closing only RELEASE_SECONDS.
void ChargedAttack::TurnClaws(bool open, float duration) {
    const std::array<std::pair<Transform*, Vector3>, 3> claws = {{
        {Claw2.Get(), open ? Claw2OpenRotation : Claw2CloseRotation},
        {Claw3.Get(), open ? Claw3OpenRotation : Claw3CloseRotation},
        {Claw1.Get(), open ? Claw1OpenRotation : Claw1CloseRotation},
    }};
    for (const auto& [claw, rotation] : claws)
        if (claw != nullptr) Track(NodeTweens::LocalRotate(GetWorld().Tweens(), *claw, rotation, duration));
}

// Sets the closed angles directly, without tweens. A claw turn still running would overwrite them,
// so each caller kills the tweens first.
void ChargedAttack::ResetPose() {
    if (Transform* claw = Claw1.Get()) claw->SetLocalEulerAngles(Claw1CloseRotation);
    if (Transform* claw = Claw2.Get()) claw->SetLocalEulerAngles(Claw2CloseRotation);
    if (Transform* claw = Claw3.Get()) claw->SetLocalEulerAngles(Claw3CloseRotation);
}

}  // namespace halvorn
