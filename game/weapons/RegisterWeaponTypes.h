#pragma once

namespace halvorn {

class TypeRegistry;

// After the agent types: projectiles are hit controllers.
void RegisterWeaponTypes(TypeRegistry& registry);

}  // namespace halvorn
