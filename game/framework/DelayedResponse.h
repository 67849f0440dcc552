#pragma once

#include "engine/reflect/ResponseList.h"

namespace halvorn {

class World;

// Fires a copy of the list after `seconds` of real time. The copy makes the firing independent of the
// component that asked for it, which may be disabled or gone by then; each call in the copy still
// skips a target that no longer exists.
void FireResponseListAfter(World& world, float seconds, const ResponseList& responses);

}  // namespace halvorn
