/*
 * Looks up a weapon's selector and attack once, at creation, so other components can rely on these
 * references only after OnCreate.
 */
#include "game/weapons/WeaponCore.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/weapons/WeaponAttackCore.h"
#include "game/weapons/WeaponSo.h"
#include "game/weapons/WeaponTargetSelector.h"

namespace halvorn {

namespace {

// Null gives an empty Ref, so a weapon may lack either component.
template <class T>
Ref<T> HandleOf(T* component) {
    return component != nullptr ? component->template Handle<T>() : Ref<T>();
}

}  // namespace

void WeaponCore::Reflect(TypeBuilder<WeaponCore>& builder) {
    builder.Field("WeaponData", &WeaponCore::WeaponData);
}

void WeaponCore::OnCreate() {
    TargetSelector = HandleOf(GetComponent<WeaponTargetSelector>());
    WeaponAttackController = HandleOf(GetComponent<WeaponAttackCore>());
}

}  // namespace halvorn
