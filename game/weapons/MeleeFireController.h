#pragma once

#include "game/weapons/HitAnimationFireController.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The katana: swings on every frame it has a target; the blade itself opens on the swing's events.
class MeleeFireController : public HitAnimationFireController {
public:
    static void Reflect(TypeBuilder<MeleeFireController>& builder);

protected:
    bool CanSwing() override { return IsReadyToShoot(); }
};

}  // namespace halvorn
