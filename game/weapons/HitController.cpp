/*
 * Registers the weapon data, force and impact template that hit objects share; behaviour is left
 * to the derived classes.
 */
#include "game/weapons/HitController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/weapons/WeaponSo.h"

namespace halvorn {

void HitController::Reflect(TypeBuilder<HitController>& builder) {
    builder.Field("Data", &HitController::Data)
        .Field("HitForce", &HitController::HitForce)
        .Field("HitParticle", &HitController::HitParticle);
}

}  // namespace halvorn
