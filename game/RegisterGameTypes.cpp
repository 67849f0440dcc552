#include "game/RegisterGameTypes.h"

#include "engine/reflect/RegisterEngineTypes.h"
#include "game/agents/RegisterAgentTypes.h"
#include "game/economy/RegisterEconomyTypes.h"
#include "game/framework/RegisterFrameworkTypes.h"
#include "game/player/RegisterPlayerTypes.h"
#include "game/presentation/RegisterPresentationTypes.h"
#include "game/services/RegisterServicesTypes.h"

namespace halvorn {

void RegisterGameTypes(TypeRegistry& registry) {
    // In build order: a system registers after the systems whose types it refers to.
    RegisterEngineTypes(registry);
    RegisterFrameworkTypes(registry);
    RegisterServicesTypes(registry);
    RegisterPresentationTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterAgentTypes(registry);
}

}  // namespace halvorn
