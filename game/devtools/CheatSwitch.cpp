/*
 * Gives access to the cheat switch held by a world.
 */
#include "game/devtools/CheatSwitch.h"

#include "game/framework/WorldState.h"

namespace halvorn {

CheatSwitch& CheatSwitch::Of(World& world) {
    return StateOf<CheatSwitch>(world);
}

}  // namespace halvorn
