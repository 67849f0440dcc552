#pragma once

namespace halvorn {

class TypeRegistry;

// The framework's enums, components and data assets (reference values, game events, listeners, raisers,
// timed processes).
void RegisterFrameworkTypes(TypeRegistry& registry);

}  // namespace halvorn
