#include "game/economy/unlock/RegisterUnlockTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterUnlockTypes(TypeRegistry&) {}

}  // namespace halvorn
