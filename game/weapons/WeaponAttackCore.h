#pragma once

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// One attack of a weapon, asked for by its fire controller or by an animation event.
class WeaponAttackCore : public Component {
public:
    static void Reflect(TypeBuilder<WeaponAttackCore>& builder);

    virtual void StartAttack() = 0;
};

}  // namespace halvorn
