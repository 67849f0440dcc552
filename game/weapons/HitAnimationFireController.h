#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/FireControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class PlayerAnimationController;

// For weapons whose blows land through animation events: firing only plays the player's hit animation,
// and a frame on which the weapon cannot swing stops it. Without an animation controller nothing plays.
class HitAnimationFireController : public FireControllerCore {
public:
    Ref<halvorn::PlayerAnimationController> PlayerAnimationController;

    static void Reflect(TypeBuilder<HitAnimationFireController>& builder);

protected:
    // Whether the weapon may swing at all; a frame on which it may not stops the hit.
    virtual bool CanSwing() = 0;
    // Whether a swing that may come comes on this frame; waiting does not stop the hit.
    virtual bool IsSwingDue() { return true; }

    bool CanShoot() final;
    void Fire() final;
};

}  // namespace halvorn
