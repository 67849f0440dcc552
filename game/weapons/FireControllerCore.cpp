/*
 * Runs the fire loop that weapon controllers share. OnCreate finds the weapon on the same object,
 * and OnUpdate asks the subclass's CanShoot and calls Fire on a yes. IsReadyToShoot offers the
 * common conditions but is not applied here, so a subclass whose CanShoot leaves it out skips them
 * all.
 */
#include "game/weapons/FireControllerCore.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/BoolRef.h"
#include "game/weapons/WeaponCore.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

namespace {

bool IsTrueOrMissing(const BoolRef* flag) {
    return flag == nullptr || flag->Value();
}

}  // namespace

void FireControllerCore::Reflect(TypeBuilder<FireControllerCore>& builder) {
    builder.Field("IsActive", &FireControllerCore::IsActive)
        .Field("IsPlayerOutsideTheBase", &FireControllerCore::IsPlayerOutsideTheBase)
        .Field("IsPlayerAlive", &FireControllerCore::IsPlayerAlive)
        .Operation("SetActive", &FireControllerCore::SetActive);
}

void FireControllerCore::OnCreate() {
    if (auto* core = GetComponent<WeaponCore>()) {
        // Looked up once, so a weapon component added later is not picked up.
        _weaponCoreRef = core->Handle<WeaponCore>();
    } else {
        Log::Error("A fire controller needs a weapon on its own object: it never fires",
                   GetGameObject().Name());
    }
}

void FireControllerCore::OnUpdate() {
    if (CanShoot()) Fire();
}

bool FireControllerCore::IsReadyToShoot() const {
    const WeaponCore* core = _weaponCoreRef.Get();
    if (core == nullptr || !IsActive) return false;
    if (!IsTrueOrMissing(IsPlayerOutsideTheBase) || !IsTrueOrMissing(IsPlayerAlive)) return false;
    // A weapon with no selector counts as having no target.
    const WeaponTargetSelector* selector = core->TargetSelector.Get();
    return selector != nullptr && selector->CurrentTarget() != nullptr;
}

}  // namespace halvorn
