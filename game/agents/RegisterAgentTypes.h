/*
 * Declares the agent system's registration step, which fills the caller's registry.
 */
#pragma once

namespace halvorn {

class TypeRegistry;

void RegisterAgentTypes(TypeRegistry& registry);

}  // namespace halvorn
