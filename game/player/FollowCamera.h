#pragma once

#include "engine/core/Ref.h"

namespace halvorn {

class VirtualCamera;
class World;

// The virtual camera that follows the player: the first one in scene order. Inactive objects count, so
// that a component finds it while its scene is still being switched on, one root object after another.
Ref<VirtualCamera> FindFollowCamera(World& world);

}  // namespace halvorn
