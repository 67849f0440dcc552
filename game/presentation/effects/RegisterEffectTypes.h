/*
 * Declares the one function that enters the effect types in a TypeRegistry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& registry);

}  // namespace halvorn
