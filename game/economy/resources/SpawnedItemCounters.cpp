/*
 * Looks up the counter table through the given world's own state.
 */
#include "game/economy/resources/SpawnedItemCounters.h"

#include "game/framework/WorldState.h"

namespace halvorn {

SpawnedItemCounters& SpawnedItemCounters::Of(World& world) {
    return StateOf<SpawnedItemCounters>(world);
}

}  // namespace halvorn
