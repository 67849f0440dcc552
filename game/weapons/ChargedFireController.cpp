/*
 * Lets a shot through only when the base class is ready and no charge is running. Fire just starts
 * the attack; a ChargingAttackCore then sets and clears IsCharging through its own reference.
 */
#include "game/weapons/ChargedFireController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponCore.h"

namespace halvorn {

void ChargedFireController::Reflect(TypeBuilder<ChargedFireController>& builder) {
    builder.Base<FireControllerCore>().Field("IsCharging", &ChargedFireController::IsCharging);
}

bool ChargedFireController::CanShoot() {
    return !IsCharging && IsReadyToShoot();
}

void ChargedFireController::Fire() {
    if (WeaponAttackCore* attack = GetWeaponCore()->WeaponAttackController.Get()) attack->StartAttack();
}

}  // namespace halvorn
