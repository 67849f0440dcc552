#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/WeaponCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class FireControllerCore;
class UpgradableSo;

// The player's weapon. Its damage follows the weapon's upgrade track from the moment it is enabled, so
// an upgrade bought while it is held counts at once; a new remote damage factor counts from the next
// enable or upgrade.
class PlayerWeapon : public WeaponCore {
public:
    Ref<FireControllerCore> WeaponFireController;

    static void Reflect(TypeBuilder<PlayerWeapon>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnUpgraded();

    UpgradableSo* _subscribedTrack = nullptr;
};

}  // namespace halvorn
