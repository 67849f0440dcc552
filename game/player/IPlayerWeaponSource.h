#pragma once

#include <cstdint>

#include "game/player/IPlayerTargetSource.h"

namespace halvorn {

class AnimatorController;

// What the player's animation needs from the weapon selector: the active weapon's number, which picks
// its pose set, and that set. The weapon selector implements it along with the target it faces.
class IPlayerWeaponSource : public IPlayerTargetSource {
public:
    static constexpr int32_t NO_WEAPON = -1;

    // NO_WEAPON while none is active.
    virtual int32_t ActiveWeaponNumber() const = 0;
    // None while no weapon is active or the weapon brings no set of its own.
    virtual AnimatorController* ActiveWeaponAnimation() const = 0;
};

}  // namespace halvorn
