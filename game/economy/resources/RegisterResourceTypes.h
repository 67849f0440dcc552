/*
 * Declares the call that enters the resource types into a registry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterResourceTypes(TypeRegistry& registry);

}  // namespace halvorn
