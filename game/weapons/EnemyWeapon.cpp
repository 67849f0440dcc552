/*
 * Registers the type under its weapon base, adding no fields.
 */
#include "game/weapons/EnemyWeapon.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void EnemyWeapon::Reflect(TypeBuilder<EnemyWeapon>& builder) {
    builder.Base<WeaponCore>();
}

}  // namespace halvorn
