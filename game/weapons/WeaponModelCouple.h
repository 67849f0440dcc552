#pragma once

#include "engine/core/Ref.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class GameObject;
class UpgradableSo;

// One weapon the player can hold: its upgrade track, which is also its identity in menus, offers and the
// save, and the object that carries its model and its PlayerWeapon.
struct WeaponModelCouple {
    UpgradableSo* WeaponData = nullptr;
    Ref<GameObject> WeaponModel;

    static void Reflect(TypeBuilder<WeaponModelCouple>& builder);
};

}  // namespace halvorn
