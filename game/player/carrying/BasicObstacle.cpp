/*
 * Exposes the obstacle for reflection with the fields of ObstacleCore alone.
 */
#include "game/player/carrying/BasicObstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void BasicObstacle::Reflect(TypeBuilder<BasicObstacle>& builder) {
    builder.Base<ObstacleCore>();
}

}  // namespace halvorn
