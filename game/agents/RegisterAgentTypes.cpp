#include "game/agents/RegisterAgentTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/agents/DamageReactionControllerCore.h"
#include "game/agents/DamageType.h"
#include "game/agents/EnemyDamageReaction.h"
#include "game/agents/HealthBase.h"
#include "game/agents/HitController.h"
#include "game/agents/PlayerDamageReaction.h"
#include "game/agents/StateManager.h"

namespace halvorn {

void RegisterAgentTypes(TypeRegistry& registry) {
    registry.RegisterEnum<DamageType>("DamageType", {{"None", DamageType::None},
                                                     {"JumpWorldBack", DamageType::JumpWorldBack},
                                                     {"Poison", DamageType::Poison},
                                                     {"Fire", DamageType::Fire},
                                                     {"KnockBack", DamageType::KnockBack}});
    registry.Register<StateManager>("StateManager");
    registry.Register<HealthBase>("HealthBase");
    registry.Register<DamageReactionControllerCore>("DamageReactionControllerCore");
    registry.Register<EnemyDamageReaction>("EnemyDamageReaction");
    registry.Register<PlayerDamageReaction>("PlayerDamageReaction");
    registry.Register<HitController>("HitController");
}

}  // namespace halvorn
