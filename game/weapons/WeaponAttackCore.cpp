/*
 * Registers StartAttack by name as a reflected operation on the attack base type.
 */
#include "game/weapons/WeaponAttackCore.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void WeaponAttackCore::Reflect(TypeBuilder<WeaponAttackCore>& builder) {
    builder.Operation("StartAttack", &WeaponAttackCore::StartAttack);
}

}  // namespace halvorn
