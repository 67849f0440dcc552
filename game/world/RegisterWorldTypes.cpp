#include "game/world/RegisterWorldTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterWorldTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace halvorn
