#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class IPlayerWeaponSource;

// Puts the active weapon's pose set on the player's animator: the weapon's own set and its number
// outside the base, no weapon inside it. Bound to the base door and to the weapon panels.
class PlayerAnimatorCurrentWeaponSetter : public Component {
public:
    static constexpr int32_t NO_WEAPON = -1;
    static constexpr int32_t WEAPON = Animator::StringToHash("Weapon");
    static constexpr int32_t WEAPON_CHANGED = Animator::StringToHash("WeaponChanged");

    Ref<IPlayerWeaponSource> WeaponSelector;
    // While true the player keeps whatever pose set it has.
    BoolRef* LeaveWithoutWeapon = nullptr;

    static void Reflect(TypeBuilder<PlayerAnimatorCurrentWeaponSetter>& builder);

    void OnCreate() override;

    void UpdateWeaponOnAnimator(bool isPlayerOutsideTheBase);
    void UpdateWeaponOnPopup();
    void NoWeapon();

    // The number of the active weapon, NO_WEAPON without one.
    int32_t ActiveWeaponNumber() const;

private:
    // Swaps in the active weapon's set and writes its number.
    void ShowActiveWeapon();
    Animator* FindAnimator();

    Ref<Animator> _animator;
};

}  // namespace halvorn
