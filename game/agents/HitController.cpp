/*
 * Ties two fields to the names content sets them by, so renaming a string here breaks files using
 * it.
 */
#include "game/agents/HitController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectTemplate.h"

namespace halvorn {

void HitController::Reflect(TypeBuilder<HitController>& builder) {
    builder.Field("HitForce", &HitController::HitForce).Field("HitParticle", &HitController::HitParticle);
}

}  // namespace halvorn
