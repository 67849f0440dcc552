#pragma once

#include "engine/nav/NavGeometry.h"

namespace halvorn {

class World;

// The navmesh input of a scene: its static colliders marked walkable, as surfaces, and those marked as
// obstacles, as obstacles.
NavGeometry CollectNavGeometry(World& world);

}  // namespace halvorn
