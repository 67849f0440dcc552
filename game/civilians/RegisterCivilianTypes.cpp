#include "game/civilians/RegisterCivilianTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterCivilianTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace halvorn
