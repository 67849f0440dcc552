/*
 * Enters GateController in the type registry under the name "GateController".
 */
#include "game/world/RegisterWorldTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/world/GateController.h"

namespace halvorn {

void RegisterWorldTypes(TypeRegistry& registry) {
    registry.Register<GateController>("GateController");
}

}  // namespace halvorn
