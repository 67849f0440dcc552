#pragma once

namespace halvorn {

class TypeRegistry;

// After the weapon types: enemies carry weapons and their projectiles.
void RegisterEnemyTypes(TypeRegistry& registry);

}  // namespace halvorn
