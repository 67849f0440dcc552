/*
 * Makes the worker components known to the type registry, each under a string equal to its class
 * name. The brains and the state actions are not listed here.
 */
#include "game/civilians/workers/RegisterWorkerTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/workers/CarryWorkerAI.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStackGiver.h"
#include "game/civilians/workers/CarryWorkerStackTaker.h"
#include "game/civilians/workers/CollectorAIController.h"
#include "game/civilians/workers/CollectorWorkerMoneyStackToInventory.h"
#include "game/civilians/workers/WorkerAnimationController.h"
#include "game/civilians/workers/WorkerSpeedController.h"

namespace halvorn {

// Nothing here finds types by itself: a new worker component needs its own line. The names are
// plain literals, so renaming a class leaves its registered name as it was until the string is
// changed too.
void RegisterWorkerTypes(TypeRegistry& registry) {
    registry.Register<CarryWorkerStackArea>("CarryWorkerStackArea");
    registry.Register<CarryWorkerStackGiver>("CarryWorkerStackGiver");
    registry.Register<CarryWorkerStackTaker>("CarryWorkerStackTaker");
    registry.Register<WorkerAnimationController>("WorkerAnimationController");
    registry.Register<WorkerSpeedController>("WorkerSpeedController");
    registry.Register<CarryWorkerAI>("CarryWorkerAI");
    registry.Register<CollectorWorkerMoneyStackToInventory>("CollectorWorkerMoneyStackToInventory");
    registry.Register<CollectorAIController>("CollectorAIController");
}

}  // namespace halvorn
