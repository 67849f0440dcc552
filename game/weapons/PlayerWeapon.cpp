/*
 * Keeps the weapon's data in step with its upgrade track and passes its range to the target
 * selector on each update. OnEnable refreshes the data and subscribes to the track, OnUpgraded
 * refreshes it on a level change, and OnDisable ends the subscription.
 */
#include "game/weapons/PlayerWeapon.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/UpgradableSo.h"
#include "game/weapons/FireControllerCore.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

void PlayerWeapon::Reflect(TypeBuilder<PlayerWeapon>& builder) {
    builder.Base<WeaponCore>();
}

void PlayerWeapon::OnCreate() {
    WeaponCore::OnCreate();
    if (WeaponData == nullptr)
        Log::Error("PlayerWeapon has no WeaponData: it never aims", GetGameObject().Name());
    // A weapon without a fire controller is accepted without a log entry; the reference then stays
    // empty.
    if (auto* controller = GetComponent<FireControllerCore>()) {
        WeaponFireController = controller->Handle<FireControllerCore>();
    }
}

void PlayerWeapon::OnEnable() {
    if (WeaponData == nullptr) return;
    // Levels gained while disabled did not reach OnUpgraded, so the data is brought up to date
    // here.
    WeaponData->UpdateWeaponData(GetWorld());
    // The track is remembered, so that a track swapped while enabled is still the one left on disable.
    _subscribedTrack = WeaponData->WeaponUpgradable;
    if (_subscribedTrack != nullptr)
        _subscribedTrack->OnLevelChanged.Subscribe(this, &PlayerWeapon::OnUpgraded);
}

void PlayerWeapon::OnDisable() {
    if (_subscribedTrack != nullptr)
        _subscribedTrack->OnLevelChanged.Unsubscribe(this, &PlayerWeapon::OnUpgraded);
    // Cleared so that a disable after an enable that returned early does not unsubscribe from an
    // old track.
    _subscribedTrack = nullptr;
}

void PlayerWeapon::OnUpdate() {
    if (WeaponData == nullptr) return;
    if (WeaponTargetSelector* selector = TargetSelector.Get())
        selector->UpdateCurrentTarget(WeaponData->Range);
}

void PlayerWeapon::OnUpgraded() {
    if (WeaponData != nullptr) WeaponData->UpdateWeaponData(GetWorld());
}

}  // namespace halvorn
