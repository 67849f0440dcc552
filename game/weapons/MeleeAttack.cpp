/*
 * Opens a blade collider for a swing and closes it again. StartAttack enables the collider and
 * schedules StopAttack, which other callers and OnDisable may also run. Damage comes only from
 * contact events, with no list of targets and no repeating tick.
 */
#include "game/weapons/MeleeAttack.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/IHittable.h"
#include "game/player/PlayerAnimationController.h"
#include "game/presentation/AudioManager.h"

namespace halvorn {

void MeleeAttack::Reflect(TypeBuilder<MeleeAttack>& builder) {
    builder.Base<ContactAttack>()
        .Field("HitCollider", &MeleeAttack::HitCollider)
        .Field("PlayerAnimationController", &MeleeAttack::PlayerAnimationController)
        .Field("OnAttackStarted", &MeleeAttack::OnAttackStarted)
        .Field("OnAttackStopped", &MeleeAttack::OnAttackStopped)
        .Operation("StopAttack", &MeleeAttack::StopAttack);
}

void MeleeAttack::OnEnable() {
    _closeBlade.Kill();
}

void MeleeAttack::OnDisable() {
    // Killed first so that no scheduled close fires on a disabled weapon.
    _closeBlade.Kill();
    StopAttack();
}

void MeleeAttack::StartAttack() {
    halvorn::PlayerAnimationController* animation = PlayerAnimationController.Get();
    // Without an animation controller there is no swing at all: no event, sound or open blade.
    if (animation == nullptr) return;
    OnAttackStarted.Invoke();
    AudioManager::Play(SoundId::Wpn07Katana);
    if (Collider* blade = HitCollider.Get()) blade->SetEnabled(true);
    // Each swing gets its full blade time: an earlier swing's close must not cut this one short.
    _closeBlade.Kill();
    // With swings at 0.0 s and 0.3 s, the first close would come at 0.5 s; killed, it leaves the
    // blade open until 0.8 s.
    _closeBlade = GetWorld().Tweens().DelayedCall(
        BLADE_TIME,
        [self = Handle<MeleeAttack>()] {
            // The attack may be freed during the delay, so it is reached through its handle.
            if (MeleeAttack* attack = self.Get()) attack->StopAttack();
        },
        TweenClock::Real);
    animation->AdvanceKatanaAttack();
}

void MeleeAttack::StopAttack() {
    if (PlayerAnimationController.Get() == nullptr) return;
    // OnDisable gets here even when no swing is open, so listeners must accept a stop without a
    // start.
    OnAttackStopped.Invoke();
    if (Collider* blade = HitCollider.Get()) blade->SetEnabled(false);
}

void MeleeAttack::OnContactEnter(Collider& other) {
    if (IHittable* target = HittableOf(other))
        Strike(*target, other.ClosestPoint(PlayerPosition()), DamageType::None);
}

}  // namespace halvorn
