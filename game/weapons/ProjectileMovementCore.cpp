/*
 * Registers no fields, since the movement base holds no data.
 */
#include "game/weapons/ProjectileMovementCore.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void ProjectileMovementCore::Reflect(TypeBuilder<ProjectileMovementCore>&) {}

}  // namespace halvorn
