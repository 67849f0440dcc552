/*
 * Reflects the list of speed tracks; the component only holds them and has no behaviour of its
 * own.
 */
#include "game/civilians/workers/WorkerSpeedController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void WorkerSpeedController::Reflect(TypeBuilder<WorkerSpeedController>& builder) {
    builder.Field("SpeedUpgrades", &WorkerSpeedController::SpeedUpgrades);
}

}  // namespace halvorn
