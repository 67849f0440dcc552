#include "game/agents/enemies/RegisterEnemyTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace halvorn {

void RegisterEnemyTypes(TypeRegistry& registry) { (void)registry; }

}  // namespace halvorn
