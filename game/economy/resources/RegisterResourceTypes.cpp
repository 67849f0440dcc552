#include "game/economy/resources/RegisterResourceTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterResourceTypes(TypeRegistry&) {}

}  // namespace halvorn
