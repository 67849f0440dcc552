#pragma once

#include "game/weapons/FireControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Fires once per fire interval while it can shoot. The time only runs while it can: a target that
// leaves and comes back finds the interval as far along as it was, and a shot drops the overshoot.
class PlayerFireRateController : public FireControllerCore {
public:
    static void Reflect(TypeBuilder<PlayerFireRateController>& builder);

    void OnEnable() override;

protected:
    bool CanShoot() override;
    void Fire() override;

private:
    float _fireRate = 0.0f;
    float _elapsedFireRateTime = 0.0f;
};

}  // namespace halvorn
