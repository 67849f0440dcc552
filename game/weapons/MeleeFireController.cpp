/*
 * Registers the katana's controller under its animation-driven base, adding no fields.
 */
#include "game/weapons/MeleeFireController.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void MeleeFireController::Reflect(TypeBuilder<MeleeFireController>& builder) {
    builder.Base<HitAnimationFireController>();
}

}  // namespace halvorn
