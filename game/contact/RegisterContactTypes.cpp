/*
 * Registers the player's contact sensor by name, so that content can refer to it.
 */
#include "game/contact/RegisterContactTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/contact/PlayerCollider.h"

namespace halvorn {

void RegisterContactTypes(TypeRegistry& registry) {
    registry.Register<PlayerCollider>("PlayerCollider");
}

}  // namespace halvorn
