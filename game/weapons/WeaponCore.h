#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class WeaponAttackCore;
class WeaponSo;
class WeaponTargetSelector;

// A weapon: its data, and the target selector and attack found beside it on its object.
class WeaponCore : public Component {
public:
    WeaponSo* WeaponData = nullptr;
    Ref<WeaponTargetSelector> TargetSelector;
    Ref<WeaponAttackCore> WeaponAttackController;

    static void Reflect(TypeBuilder<WeaponCore>& builder);

    WeaponSo* GetWeaponData() const { return WeaponData; }
    void OnCreate() override;
};

}  // namespace halvorn
