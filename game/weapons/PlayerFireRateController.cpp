/*
 * Times the player's shots: CanShoot adds up frame time until the interval read in OnEnable has
 * passed, and Fire passes a due shot to the weapon's attack component. The interval is read once
 * per enable, so a changed one counts from the next enable.
 */
#include "game/weapons/PlayerFireRateController.h"

#include <limits>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void PlayerFireRateController::Reflect(TypeBuilder<PlayerFireRateController>& builder) {
    builder.Base<FireControllerCore>();
}

void PlayerFireRateController::OnEnable() {
    const WeaponCore* core = GetWeaponCore();
    const WeaponSo* data = core != nullptr ? core->WeaponData : nullptr;
    // Without data the interval is infinite, so no elapsed time reaches it and no shot comes due.
    _fireRate = data != nullptr ? data->FireInterval() : std::numeric_limits<float>::infinity();
}

bool PlayerFireRateController::CanShoot() {
    if (!IsReadyToShoot()) return false;
    const float elapsed = _elapsedFireRateTime + GetWorld().GetTime().DeltaTime();
    if (elapsed < _fireRate) {
        _elapsedFireRateTime = elapsed;
        return false;
    }
    _elapsedFireRateTime = 0.0f;
    return true;
}

void PlayerFireRateController::Fire() {
    if (WeaponAttackCore* attack = GetWeaponCore()->WeaponAttackController.Get()) attack->StartAttack();
}

}  // namespace halvorn
