#pragma once

namespace halvorn {

class TypeRegistry;

// The engine's own components and data assets, for content to use like the game's.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace halvorn
