/*
 * Keeps the animator's controller and its Weapon number in step with the weapon selector. Passing
 * the base door goes through UpdateWeaponOnAnimator, which also fires WeaponChanged; the popup and
 * NoWeapon paths change the state without that trigger.
 */
#include "game/player/PlayerAnimatorCurrentWeaponSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/BoolRef.h"
#include "game/player/IPlayerWeaponSource.h"

namespace halvorn {

void PlayerAnimatorCurrentWeaponSetter::OnCreate() {
    if (LeaveWithoutWeapon != nullptr) LeaveWithoutWeapon->SetValue(false);
}

void PlayerAnimatorCurrentWeaponSetter::UpdateWeaponOnAnimator(bool isPlayerOutsideTheBase) {
    // The flag blocks only this path; UpdateWeaponOnPopup and NoWeapon act regardless.
    if (LeaveWithoutWeapon != nullptr && LeaveWithoutWeapon->Value()) return;
    Animator* animator = FindAnimator();
    if (animator == nullptr) return;
    if (isPlayerOutsideTheBase) {
        ShowActiveWeapon();
    } else {
        // Only the number changes inside the base; the controller of the last weapon stays on.
        animator->SetInteger(WEAPON, NO_WEAPON);
    }
    // Comes last, so that the new number is already set when the change is announced.
    animator->SetTrigger(WEAPON_CHANGED);
}

void PlayerAnimatorCurrentWeaponSetter::UpdateWeaponOnPopup() {
    ShowActiveWeapon();
}

void PlayerAnimatorCurrentWeaponSetter::NoWeapon() {
    if (Animator* animator = FindAnimator()) animator->SetInteger(WEAPON, NO_WEAPON);
}

int32_t PlayerAnimatorCurrentWeaponSetter::ActiveWeaponNumber() const {
    const IPlayerWeaponSource* weapons = WeaponSelector.Get();
    return weapons != nullptr ? weapons->ActiveWeaponNumber() : NO_WEAPON;
}

void PlayerAnimatorCurrentWeaponSetter::ShowActiveWeapon() {
    Animator* animator = FindAnimator();
    if (animator == nullptr) return;
    const IPlayerWeaponSource* weapons = WeaponSelector.Get();
    // A weapon without a set of its own keeps the controller that is in place, and only the number
    // tells it apart.
    if (weapons != nullptr && weapons->ActiveWeaponAnimation() != nullptr)
        animator->SetController(weapons->ActiveWeaponAnimation());
    // Written after the swap, so that the number goes to the controller now in use.
    animator->SetInteger(WEAPON, ActiveWeaponNumber());
}

Animator* PlayerAnimatorCurrentWeaponSetter::FindAnimator() {
    // The search runs again once the handle is empty. A failed search is not remembered, so an
    // animator added later is still found.
    if (Animator* animator = _animator.Get()) return animator;
    Animator* found = GetGameObject().GetComponentInChildren<Animator>(true);
    if (found != nullptr) _animator = found->Handle<Animator>();
    return found;
}

void PlayerAnimatorCurrentWeaponSetter::Reflect(TypeBuilder<PlayerAnimatorCurrentWeaponSetter>& builder) {
    builder.Field("WeaponSelector", &PlayerAnimatorCurrentWeaponSetter::WeaponSelector)
        .Field("LeaveWithoutWeapon", &PlayerAnimatorCurrentWeaponSetter::LeaveWithoutWeapon)
        .Operation("UpdateWeaponOnAnimator", &PlayerAnimatorCurrentWeaponSetter::UpdateWeaponOnAnimator)
        .Operation("UpdateWeaponOnPopup", &PlayerAnimatorCurrentWeaponSetter::UpdateWeaponOnPopup)
        .Operation("NoWeapon", &PlayerAnimatorCurrentWeaponSetter::NoWeapon);
}

}  // namespace halvorn
