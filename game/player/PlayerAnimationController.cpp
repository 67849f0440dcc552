/*
 * Turns movement, target and weapon state into animator parameters. Each frame OnUpdate writes the
 * blend pair VectorX and VectorZ from the move direction, then replaces it with idle or plain
 * running when no target is faced. Attack calls go by the weapon number, which comes from the
 * weapon setter, while the target comes from the weapon selector. The animator is looked up again
 * on each enable, and without one the parameter writes are skipped.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/player/IPlayerWeaponSource.h"
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"
#include "game/player/PlayerMovement.h"

namespace halvorn {

void PlayerAnimationController::OnEnable() {
    Animator* animator = GetGameObject().GetComponentInChildren<Animator>(true);
    _animator = animator != nullptr ? animator->Handle<Animator>() : Ref<Animator>();
}

void PlayerAnimationController::OnDisable() {
    // The fade would otherwise go on writing the blend while the component is disabled.
    _forceIdleSequence.Kill();
}

void PlayerAnimationController::OnUpdate() {
    if (!_updateAnimations) return;
    // The namespace is needed because the member PlayerMovement hides the class of the same name.
    const halvorn::PlayerMovement* movement = PlayerMovement.Get();
    const Vector3 direction = movement != nullptr ? movement->MoveDirection() : Vector3::Zero();
    const Transform& node = GetTransform();
    // The dot products express the direction in the player's own axes: moving straight along
    // Forward at length 0.8 gives (0, 0.8), backing away at that length gives (0, -0.8).
    SetBlend(Vector3::Dot(direction, node.Right()), Vector3::Dot(direction, node.Forward()));
    // With a target the player may move sideways to its facing, so the projected blend stands.
    if (HasTarget()) return;
    const Rigidbody* body = Body.Get();
    const float speed = body != nullptr ? body->Velocity().Length() : 0.0f;
    // The body's real speed decides here, not the stick: a player pushing against a wall at 0.03
    // is shown idle.
    if (speed <= MOVING_SPEED) {
        SetIdle();
    } else if (!_isForceIdleEnabled) {
        SetBlend(0.0f, 1.0f);
    }
}

void PlayerAnimationController::TriggerHit() {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Having no weapon, or no setter to ask, gives NO_WEAPON and ends in the default case.
    switch (WeaponNumber()) {
        case KATANA_WEAPON:
            // Written before the trigger, so the swing's number is in place when the hit fires.
            animator->SetInteger(KATANA_ATTACK_INDEX, KatanaAttackNumber);
            animator->SetTrigger(HIT);
            break;
        case MINIGUN_WEAPON:
            // A state rather than a trigger: shooting goes on until StopHit clears it.
            animator->SetBool(IS_MINIGUN_SHOOTING, true);
            break;
        default:
            // An attack with another weapon breaks the katana's series, which then begins again at
            // swing 0.
            KatanaAttackNumber = 0;
            animator->SetTrigger(HIT);
            break;
    }
}

void PlayerAnimationController::StopHit() {
    Animator* animator = _animator.Get();
    if (animator != nullptr && WeaponNumber() == MINIGUN_WEAPON)
        animator->SetBool(IS_MINIGUN_SHOOTING, false);
}

void PlayerAnimationController::SetIdle() {
    SetBlend(0.0f, 0.0f);
}

void PlayerAnimationController::SetNormalRunning() {
    if (!_isForceIdleEnabled) SetBlend(0.0f, 1.0f);
}

void PlayerAnimationController::SetUpdateAnimationAutomatically(bool updateAnimations) {
    // While this is off, OnUpdate leaves the blend alone, so a value set through SetIdle or
    // SetNormalRunning is not overwritten on the next frame.
    _updateAnimations = updateAnimations;
}

void PlayerAnimationController::ForceIdle(bool isEnabled) {
    _isForceIdleEnabled = isEnabled;
    // Killed in either case, so two fades never write the blend together and releasing the idle
    // stops one still running. Nothing is restored on release; the next automatic update sets the
    // blend.
    _forceIdleSequence.Kill();
    Animator* animator = _animator.Get();
    if (!isEnabled || animator == nullptr) return;
    // The fade scales the pair it started from, which keeps its direction: (0.6, 0.8) is (0.3,
    // 0.4) at a share of 0.5 and reaches (0, 0) after FORCE_IDLE_FADE.
    const float startX = animator->GetFloat(VECTOR_X);
    const float startZ = animator->GetFloat(VECTOR_Z);
    _forceIdleSequence =
        GetWorld()
            .Tweens()
            .Value(1.0f, 0.0f, FORCE_IDLE_FADE,
                   [self = Handle<PlayerAnimationController>(), startX, startZ](float share) {
                       if (PlayerAnimationController* owner = self.Get())
                           owner->SetBlend(startX * share, startZ * share);
                   })
            .SetTarget(this);
}

void PlayerAnimationController::CheckIdleHit(bool hasCurrentTarget) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    const halvorn::PlayerMovement* movement = PlayerMovement.Get();
    const OnScreenJoystick* stick = movement != nullptr ? movement->Joystick() : nullptr;
    // Only an exact zero on both axes counts as standing. A missing movement or joystick counts as
    // standing too.
    const bool standing = stick == nullptr || (stick->Horizontal() == 0.0f && stick->Vertical() == 0.0f);
    animator->SetBool(IDLE_HIT, hasCurrentTarget && standing);
}

void PlayerAnimationController::AdvanceKatanaAttack() {
    KatanaAttackNumber = (KatanaAttackNumber + 1) % KATANA_SWINGS;
}

void PlayerAnimationController::MeleeAttackBegin() {
    // This and the two methods below are registered as operations and just pass the moment on to
    // their response lists.
    MeleeAttackStart.Invoke();
}

void PlayerAnimationController::MeleeAttackEnd() {
    MeleeAttackStop.Invoke();
}

void PlayerAnimationController::ShurikenAttackBegin() {
    ShurikenAttackStart.Invoke();
}

void PlayerAnimationController::SetBlend(float x, float z) {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetFloat(VECTOR_X, x);
    animator->SetFloat(VECTOR_Z, z);
}

bool PlayerAnimationController::HasTarget() const {
    const IPlayerWeaponSource* weapons = WeaponSelectorController.Get();
    // Only asks whether there is a target; the pointer must not be kept beyond the call.
    return weapons != nullptr && weapons->CurrentTarget() != nullptr;
}

int32_t PlayerAnimationController::WeaponNumber() const {
    const halvorn::PlayerAnimatorCurrentWeaponSetter* setter = PlayerAnimatorCurrentWeaponSetter.Get();
    return setter != nullptr ? setter->ActiveWeaponNumber() : IPlayerWeaponSource::NO_WEAPON;
}

void PlayerAnimationController::Reflect(TypeBuilder<PlayerAnimationController>& builder) {
    builder.Field("Body", &PlayerAnimationController::Body)
        .Field("KatanaAttackNumber", &PlayerAnimationController::KatanaAttackNumber)
        .Field("PlayerMovement", &PlayerAnimationController::PlayerMovement)
        .Field("PlayerAnimatorCurrentWeaponSetter",
               &PlayerAnimationController::PlayerAnimatorCurrentWeaponSetter)
        .Field("WeaponSelectorController", &PlayerAnimationController::WeaponSelectorController)
        .Field("MeleeAttackStart", &PlayerAnimationController::MeleeAttackStart)
        .Field("MeleeAttackStop", &PlayerAnimationController::MeleeAttackStop)
        .Field("ShurikenAttackStart", &PlayerAnimationController::ShurikenAttackStart)
        .Operation("TriggerHit", &PlayerAnimationController::TriggerHit)
        .Operation("StopHit", &PlayerAnimationController::StopHit)
        .Operation("SetIdle", &PlayerAnimationController::SetIdle)
        .Operation("SetNormalRunning", &PlayerAnimationController::SetNormalRunning)
        .Operation("SetUpdateAnimationAutomatically",
                   &PlayerAnimationController::SetUpdateAnimationAutomatically)
        .Operation("ForceIdle", &PlayerAnimationController::ForceIdle)
        .Operation("MeleeAttackBegin", &PlayerAnimationController::MeleeAttackBegin)
        .Operation("MeleeAttackEnd", &PlayerAnimationController::MeleeAttackEnd)
        .Operation("ShurikenAttackBegin", &PlayerAnimationController::ShurikenAttackBegin);
}

}  // namespace halvorn
