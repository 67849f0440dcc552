#include "game/civilians/workers/RegisterWorkerTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RegisterWorkerTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace halvorn
