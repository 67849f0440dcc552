#include "game/economy/upgrades/RegisterUpgradeTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterUpgradeTypes(TypeRegistry&) {}

}  // namespace halvorn
