#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"
#include "game/player/IPlayerWeaponSource.h"
#include "game/weapons/WeaponModelCouple.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class PlayerWeapon;
class UpgradableSo;
class UpgradableSoRef;

// Holds the player's one active weapon and remembers it between runs. The weapon panel only writes the
// two references; showing the chosen model is ActivateCurrentlySelectedWeapon, which response lists call.
// Firing is switched on the fire controller of the weapon active at the moment of the switch: a weapon
// activated later keeps its own flag.
class WeaponSelector : public Component, public IPlayerWeaponSource, public LiveListed<WeaponSelector> {
public:
    static constexpr std::string_view SAVE_KEY = "LAST_ACTIVE_WEAPON";

    Event<bool> OnActivityChanged;
    std::vector<WeaponModelCouple> Weapons;
    UpgradableSoRef* CurrentlySelectedWeapon = nullptr;
    UpgradableSoRef* LatestValidatedWeapon = nullptr;
    UpgradableSo* DefaultWeapon = nullptr;

    static void Reflect(TypeBuilder<WeaponSelector>& builder);

    PlayerWeapon* ActiveWeaponCore() const { return _activeWeaponCore.Get(); }
    bool IsWeaponActive() const { return _isWeaponActive; }
    void ActivateCurrentlySelectedWeapon();
    void SetActiveCurrentWeapon(bool flag);
    // Chooses and equips Weapons[index] at once, as the developer panel does to try each weapon. Unlike a
    // choice in the weapon panel, the firing switch goes with the player's hand to the new weapon. An index
    // outside Weapons is logged and changes nothing.
    void EquipWeapon(int32_t index);
    // The position of the weapon in Weapons; 0 for one that is not there.
    int32_t IndexOf(const UpgradableSo* weapon) const;

    const Transform* CurrentTarget() const override;
    int32_t ActiveWeaponNumber() const override;
    AnimatorController* ActiveWeaponAnimation() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Load();
    void Save();

    Ref<PlayerWeapon> _activeWeaponCore;
    bool _isWeaponActive = false;
};

}  // namespace halvorn
