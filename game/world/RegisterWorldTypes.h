/*
 * Declares the function that adds the world types to a TypeRegistry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& registry);

}  // namespace halvorn
