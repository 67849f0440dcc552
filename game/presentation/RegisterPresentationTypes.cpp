#include "game/presentation/RegisterPresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/ProgressBar.h"
#include "game/presentation/effects/RegisterEffectTypes.h"

namespace halvorn {

void RegisterPresentationTypes(TypeRegistry& registry) {
    registry.Register<ProgressBar>("ProgressBar");
    RegisterEffectTypes(registry);
}

}  // namespace halvorn
