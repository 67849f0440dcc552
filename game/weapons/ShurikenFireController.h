#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/HitAnimationFireController.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class MultipleTargetSelector;

// Throws on a fixed beat whatever the weapon's rate, while anything in its target list is alive. The
// beat's time only runs while it can throw, and a throw drops the overshoot.
class ShurikenFireController : public HitAnimationFireController {
public:
    static constexpr float FIRE_RATE = 0.5f;  // seconds

    static void Reflect(TypeBuilder<ShurikenFireController>& builder);

    void OnCreate() override;

protected:
    bool CanSwing() override;
    bool IsSwingDue() override;

private:
    bool HasLivingTarget() const;

    float _elapsedFireRateTime = 0.0f;
    // None when the weapon's selector is of another kind: then it never throws.
    Ref<MultipleTargetSelector> _multipleTargetSelector;
};

}  // namespace halvorn
