/*
 * Makes the damage types, the health and the damage reaction known to the type registry under the
 * names that content uses.
 */
#include "game/combat/RegisterCombatTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/DamageReactionControllerCore.h"
#include "game/combat/DamageType.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void RegisterCombatTypes(TypeRegistry& registry) {
    // A member added to DamageType needs its pair here to be found by name; changing a string
    // breaks content that uses the old one.
    registry.RegisterEnum<DamageType>("DamageType", {{"None", DamageType::None},
                                                     {"JumpWorldBack", DamageType::JumpWorldBack},
                                                     {"Poison", DamageType::Poison},
                                                     {"Fire", DamageType::Fire},
                                                     {"KnockBack", DamageType::KnockBack}});
    registry.Register<HealthBase>("HealthBase");
    registry.Register<DamageReactionControllerCore>("DamageReactionControllerCore");
}

}  // namespace halvorn
