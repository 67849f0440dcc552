#pragma once

#include "engine/content/ProjectSettings.h"
#include "engine/physics/PhysicsSettings.h"

namespace halvorn {

// The physics settings the project file asks for: which layers touch each other.
PhysicsSettings PhysicsSettingsOf(const ProjectSettings& project);

}  // namespace halvorn
