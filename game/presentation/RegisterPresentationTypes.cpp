#include "game/presentation/RegisterPresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/ProgressBar.h"

namespace halvorn {

void RegisterPresentationTypes(TypeRegistry& registry) {
    registry.Register<ProgressBar>("ProgressBar");
}

}  // namespace halvorn
