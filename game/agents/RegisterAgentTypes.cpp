/*
 * Enters the agent components in the registry, pairing each class with the name it goes by there.
 * These names are looked up as text, so they must stay in step with content.
 */
#include "game/agents/RegisterAgentTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/agents/EnemyDamageReaction.h"
#include "game/agents/IKManagement.h"
#include "game/agents/PlayerDamageReaction.h"
#include "game/agents/StateManager.h"

namespace halvorn {

void RegisterAgentTypes(TypeRegistry& registry) {
    registry.Register<StateManager>("StateManager");
    registry.Register<EnemyDamageReaction>("EnemyDamageReaction");
    registry.Register<IKManagement>("IKManagement");
    registry.Register<PlayerDamageReaction>("PlayerDamageReaction");
}

}  // namespace halvorn
