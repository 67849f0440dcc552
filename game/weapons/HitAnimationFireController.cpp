/*
 * Maps the fire loop onto the player's hit animation, leaving subclasses to decide when to swing.
 */
#include "game/weapons/HitAnimationFireController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerAnimationController.h"

namespace halvorn {

void HitAnimationFireController::Reflect(TypeBuilder<HitAnimationFireController>& builder) {
    builder.Base<FireControllerCore>().Field("PlayerAnimationController",
                                             &HitAnimationFireController::PlayerAnimationController);
}

bool HitAnimationFireController::CanShoot() {
    // IsSwingDue is asked only when a swing is allowed, so timing kept in an override does not
    // advance on refused frames. A "not yet" returns false without stopping the animation.
    if (CanSwing()) return IsSwingDue();
    if (halvorn::PlayerAnimationController* animation = PlayerAnimationController.Get()) animation->StopHit();
    return false;
}

void HitAnimationFireController::Fire() {
    if (halvorn::PlayerAnimationController* animation = PlayerAnimationController.Get())
        animation->TriggerHit();
}

}  // namespace halvorn
