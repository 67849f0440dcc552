/*
 * Forwards trigger events unfiltered, leaving the layer test to the attack. While Attack is unset
 * or its target is gone, touches are dropped without a message.
 */
#include "game/weapons/ContactAttackTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/weapons/ContactAttack.h"

namespace halvorn {

void ContactAttackTrigger::Reflect(TypeBuilder<ContactAttackTrigger>& builder) {
    builder.Field("Attack", &ContactAttackTrigger::Attack);
}

void ContactAttackTrigger::OnTriggerEnter(Collider& other) {
    if (ContactAttack* attack = Attack.Get()) attack->OnContactEnter(other);
}

void ContactAttackTrigger::OnTriggerExit(Collider& other) {
    if (ContactAttack* attack = Attack.Get()) attack->OnContactExit(other);
}

}  // namespace halvorn
