#include "game/economy/stacks/RegisterStackTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterStackTypes(TypeRegistry&) {}

}  // namespace halvorn
