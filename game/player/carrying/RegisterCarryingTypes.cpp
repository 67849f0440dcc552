/*
 * Hands the carrying components to a TypeRegistry in one call, each under a string equal to its
 * class name. The calls are independent statements on the registry passed in, and nothing is kept
 * here between them. A new carrying component needs both its header above and a line in this list.
 */
#include "game/player/carrying/RegisterCarryingTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/carrying/BasicObstacle.h"
#include "game/player/carrying/DeSpawnStackAfterCollide.h"
#include "game/player/carrying/DeliveryFeedback.h"
#include "game/player/carrying/MoneyMaxTextController.h"
#include "game/player/carrying/ObstacleCore.h"
#include "game/player/carrying/PlayerAllMoneyCollector.h"
#include "game/player/carrying/PlayerColliderTrigger.h"
#include "game/player/carrying/PlayerMoneyStackToInventory.h"
#include "game/player/carrying/PlayerStackDropper.h"

namespace halvorn {

// Register is a template, so each class must be complete here, which is why the component headers
// are included and not just forward-declared.
void RegisterCarryingTypes(TypeRegistry& registry) {
    registry.Register<PlayerColliderTrigger>("PlayerColliderTrigger");
    registry.Register<DeliveryFeedback>("DeliveryFeedback");
    registry.Register<ObstacleCore>("ObstacleCore");
    registry.Register<BasicObstacle>("BasicObstacle");
    registry.Register<PlayerMoneyStackToInventory>("PlayerMoneyStackToInventory");
    registry.Register<MoneyMaxTextController>("MoneyMaxTextController");
    registry.Register<PlayerStackDropper>("PlayerStackDropper");
    registry.Register<PlayerAllMoneyCollector>("PlayerAllMoneyCollector");
    registry.Register<DeSpawnStackAfterCollide>("DeSpawnStackAfterCollide");
}

}  // namespace halvorn
