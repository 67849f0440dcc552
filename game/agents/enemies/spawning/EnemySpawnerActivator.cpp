/*
 * Publishes the event and CheckBase to content, so a scene binding can repeat the check made by
 * OnStart.
 */
#include "game/agents/enemies/spawning/EnemySpawnerActivator.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void EnemySpawnerActivator::Reflect(TypeBuilder<EnemySpawnerActivator>& builder) {
    builder.Field("ControllingEvent", &EnemySpawnerActivator::ControllingEvent)
        .Operation("CheckBase", &EnemySpawnerActivator::CheckBase);
}

}  // namespace halvorn
