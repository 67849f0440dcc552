/*
 * Declares the carrying registration, which needs TypeRegistry only by reference.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterCarryingTypes(TypeRegistry& registry);

}  // namespace halvorn
