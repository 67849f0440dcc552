#include "game/player/carrying/RegisterCarryingTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterCarryingTypes(TypeRegistry&) {}

}  // namespace halvorn
