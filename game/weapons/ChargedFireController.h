#pragma once

#include "game/weapons/FireControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Starts a charged attack whenever none is charging: the attack holds IsCharging for its whole charge and
// release, and that is what paces the shots.
class ChargedFireController : public FireControllerCore {
public:
    bool IsCharging = false;

    static void Reflect(TypeBuilder<ChargedFireController>& builder);

protected:
    bool CanShoot() override;
    void Fire() override;
};

}  // namespace halvorn
