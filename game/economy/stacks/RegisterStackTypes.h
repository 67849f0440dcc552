/*
 * Declares the single entry point that registers the stack components.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterStackTypes(TypeRegistry& registry);

}  // namespace halvorn
