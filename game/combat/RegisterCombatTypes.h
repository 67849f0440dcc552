/*
 * Declares the call that adds the combat types to a registry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterCombatTypes(TypeRegistry& registry);

}  // namespace halvorn
