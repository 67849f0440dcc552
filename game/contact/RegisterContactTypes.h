/*
 * Declares the call that adds the contact types to a registry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterContactTypes(TypeRegistry& registry);

}  // namespace halvorn
