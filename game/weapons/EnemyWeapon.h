#pragma once

#include "game/weapons/WeaponCore.h"

namespace halvorn {

// An enemy's weapon: its attacks are paced by the enemy's own states, not by a fire controller.
class EnemyWeapon : public WeaponCore {
public:
    static void Reflect(TypeBuilder<EnemyWeapon>& builder);
};

}  // namespace halvorn
