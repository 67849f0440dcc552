#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class BoolRef;
class WeaponCore;

// Decides every frame whether the weapon on its object attacks now. Firing also needs IsActive (switched
// by the weapon selector) and the player outside the base and alive; a missing flag counts as true.
class FireControllerCore : public Component {
public:
    bool IsActive = false;
    BoolRef* IsPlayerOutsideTheBase = nullptr;
    BoolRef* IsPlayerAlive = nullptr;

    static void Reflect(TypeBuilder<FireControllerCore>& builder);

    void SetActive(bool value) { IsActive = value; }

    void OnCreate() override;
    void OnUpdate() final;

protected:
    virtual bool CanShoot() = 0;
    virtual void Fire() = 0;

    // IsActive, outside the base, alive and a current target.
    bool IsReadyToShoot() const;
    WeaponCore* GetWeaponCore() const { return _weaponCoreRef.Get(); }

private:
    Ref<WeaponCore> _weaponCoreRef;
};

}  // namespace halvorn
