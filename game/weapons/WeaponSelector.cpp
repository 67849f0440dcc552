/*
 * Tracks which weapon the player holds, shows its model, switches its firing and saves the choice
 * as a list index. Load turns the saved index into a weapon and writes it to the two shared
 * references. ActivateCurrentlySelectedWeapon then reads the selected one and makes the matching
 * PlayerWeapon the active core, through which the firing switch and the getters work. Saving reads
 * LatestValidatedWeapon instead, so a weapon that is only selected is shown but not remembered.
 */
#include "game/weapons/WeaponSelector.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/UpgradableSoRef.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/PlayerWeapon.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

void WeaponModelCouple::Reflect(TypeBuilder<WeaponModelCouple>& builder) {
    builder.Field("WeaponData", &WeaponModelCouple::WeaponData)
        .Field("WeaponModel", &WeaponModelCouple::WeaponModel);
}

void WeaponSelector::Reflect(TypeBuilder<WeaponSelector>& builder) {
    builder.Field("Weapons", &WeaponSelector::Weapons)
        .Field("CurrentlySelectedWeapon", &WeaponSelector::CurrentlySelectedWeapon)
        .Field("LatestValidatedWeapon", &WeaponSelector::LatestValidatedWeapon)
        .Field("DefaultWeapon", &WeaponSelector::DefaultWeapon)
        .Operation("ActivateCurrentlySelectedWeapon", &WeaponSelector::ActivateCurrentlySelectedWeapon)
        .Operation("SetActiveCurrentWeapon", &WeaponSelector::SetActiveCurrentWeapon)
        .Operation("EquipWeapon", &WeaponSelector::EquipWeapon);
}

int32_t WeaponSelector::IndexOf(const UpgradableSo* weapon) const {
    for (size_t i = 0; i < Weapons.size(); ++i) {
        if (Weapons[i].WeaponData == weapon) return static_cast<int32_t>(i);
    }
    return 0;
}

void WeaponSelector::OnCreate() {
    Load();
}

void WeaponSelector::OnStart() {
    ActivateCurrentlySelectedWeapon();
}

void WeaponSelector::OnDisable() {
    Save();
    // Nothing in this class turns firing on again after a disable; a caller has to do so.
    SetActiveCurrentWeapon(false);
}

void WeaponSelector::Load() {
    if (Weapons.empty()) {
        Log::Error("WeaponSelector lists no Weapons: the player holds none", GetGameObject().Name());
        return;
    }
    // A DefaultWeapon that is not listed gives 0, so the first weapon becomes the fallback; the
    // list is known to have one here.
    const int32_t fallback = IndexOf(DefaultWeapon);
    int32_t index = GetWorld().Save().GetInt(SAVE_KEY, fallback);
    // The list may have been shortened since the index was saved.
    if (index < 0 || static_cast<size_t>(index) >= Weapons.size()) {
        Log::Warning("Saved " + std::string(SAVE_KEY) + " " + std::to_string(index) + " is outside the " +
                         std::to_string(Weapons.size()) + " Weapons; the default weapon is used",
                     GetGameObject().Name());
        index = fallback;
    }
    UpgradableSo* weapon = Weapons[static_cast<size_t>(index)].WeaponData;
    if (LatestValidatedWeapon != nullptr) LatestValidatedWeapon->SetValue(weapon);
    if (CurrentlySelectedWeapon != nullptr) CurrentlySelectedWeapon->SetValue(weapon);
}

void WeaponSelector::Save() {
    // With an empty list IndexOf could only give 0, which would overwrite the saved choice.
    if (Weapons.empty() || LatestValidatedWeapon == nullptr) return;
    GetWorld().Save().SetInt(SAVE_KEY, IndexOf(LatestValidatedWeapon->Value()));
}

void WeaponSelector::ActivateCurrentlySelectedWeapon() {
    const UpgradableSo* selected =
        CurrentlySelectedWeapon != nullptr ? CurrentlySelectedWeapon->Value() : nullptr;
    for (const WeaponModelCouple& couple : Weapons) {
        GameObject* model = couple.WeaponModel.Get();
        if (model == nullptr) continue;
        // Without the null test, an entry that has no WeaponData would match when nothing is
        // selected.
        const bool chosen = selected != nullptr && couple.WeaponData == selected;
        model->SetActive(chosen);
        if (!chosen) continue;
        auto* weapon = model->GetComponent<PlayerWeapon>();
        // Should several entries share the selected WeaponData, all their models are shown and the
        // last one becomes the active core.
        _activeWeaponCore = weapon != nullptr ? weapon->Handle<PlayerWeapon>() : Ref<PlayerWeapon>();
    }
    Save();
}

void WeaponSelector::SetActiveCurrentWeapon(bool flag) {
    // Repeating the current state is ignored, so listeners hear real changes only. A change is
    // recorded and announced even when no weapon is active.
    if (flag == _isWeaponActive) return;
    _isWeaponActive = flag;
    if (PlayerWeapon* weapon = _activeWeaponCore.Get()) {
        if (FireControllerCore* controller = weapon->WeaponFireController.Get()) controller->SetActive(flag);
    }
    OnActivityChanged.Invoke(flag);
}

void WeaponSelector::EquipWeapon(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= Weapons.size()) {
        Log::Error("EquipWeapon " + std::to_string(index) + " is outside the " +
                       std::to_string(Weapons.size()) + " Weapons",
                   GetGameObject().Name());
        return;
    }
    UpgradableSo* weapon = Weapons[static_cast<size_t>(index)].WeaponData;
    // Both references are written before activation, which reads the first to pick the model and
    // saves from the second.
    if (CurrentlySelectedWeapon != nullptr) CurrentlySelectedWeapon->SetValue(weapon);
    if (LatestValidatedWeapon != nullptr) LatestValidatedWeapon->SetValue(weapon);
    const bool wasActive = _isWeaponActive;
    // Firing goes off while the active core is still the old weapon, so its controller is the one
    // stopped. After the swap the former state is given to the new one. Listeners hear false and
    // then true if firing was on, and nothing if it was off.
    SetActiveCurrentWeapon(false);
    ActivateCurrentlySelectedWeapon();
    SetActiveCurrentWeapon(wasActive);
}

const Transform* WeaponSelector::CurrentTarget() const {
    const PlayerWeapon* weapon = _activeWeaponCore.Get();
    const WeaponTargetSelector* selector = weapon != nullptr ? weapon->TargetSelector.Get() : nullptr;
    return selector != nullptr ? selector->CurrentTarget() : nullptr;
}

// Gives NO_WEAPON while there is no active weapon or it has no data.
int32_t WeaponSelector::ActiveWeaponNumber() const {
    const PlayerWeapon* weapon = _activeWeaponCore.Get();
    const WeaponSo* data = weapon != nullptr ? weapon->WeaponData : nullptr;
    return data != nullptr ? data->ID : NO_WEAPON;
}

AnimatorController* WeaponSelector::ActiveWeaponAnimation() const {
    const PlayerWeapon* weapon = _activeWeaponCore.Get();
    const WeaponSo* data = weapon != nullptr ? weapon->WeaponData : nullptr;
    return data != nullptr ? data->AnimationController : nullptr;
}

}  // namespace halvorn
