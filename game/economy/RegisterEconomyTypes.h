/*
 * Declares the one call that registers the economy's types.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& registry);

}  // namespace halvorn
