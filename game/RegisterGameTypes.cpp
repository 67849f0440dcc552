/*
 * Fills a single registry with the engine's types and then with each game system's, by handing it
 * to the systems' own registration functions in a fixed sequence. The functions share no state but
 * that registry, so a call can build on what the calls above it added and on nothing below it.
 */
#include "game/RegisterGameTypes.h"

#include "engine/runtime/RegisterEngineTypes.h"
#include "game/agents/RegisterAgentTypes.h"
#include "game/agents/enemies/RegisterEnemyTypes.h"
#include "game/civilians/RegisterCivilianTypes.h"
#include "game/civilians/workers/RegisterWorkerTypes.h"
#include "game/combat/RegisterCombatTypes.h"
#include "game/contact/RegisterContactTypes.h"
#include "game/economy/RegisterEconomyTypes.h"
#include "game/framework/RegisterFrameworkTypes.h"
#include "game/player/RegisterPlayerTypes.h"
#include "game/presentation/RegisterPresentationTypes.h"
#include "game/services/RegisterServicesTypes.h"
#include "game/weapons/RegisterWeaponTypes.h"
#include "game/world/RegisterWorldTypes.h"

namespace halvorn {

void RegisterGameTypes(TypeRegistry& registry) {
    // In build order: a system registers after the systems whose types it refers to.
    RegisterEngineTypes(registry);
    RegisterFrameworkTypes(registry);
    RegisterServicesTypes(registry);
    RegisterPresentationTypes(registry);
    RegisterContactTypes(registry);
    RegisterCombatTypes(registry);
    RegisterEconomyTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterWeaponTypes(registry);
    // Has to stay below the combat call: both damage reactions registered here name
    // DamageReactionControllerCore, a type from game/combat, as their base.
    RegisterAgentTypes(registry);
    RegisterEnemyTypes(registry);
    RegisterCivilianTypes(registry);
    RegisterWorkerTypes(registry);
    RegisterWorldTypes(registry);
}

}  // namespace halvorn
