#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ContactAttack;

// Put on the object whose trigger volume is a weapon's blade, saw or flame (the weapon's own object or a
// child of it): passes the volume's touches on to the attack.
class ContactAttackTrigger : public Component {
public:
    Ref<ContactAttack> Attack;

    static void Reflect(TypeBuilder<ContactAttackTrigger>& builder);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace halvorn
