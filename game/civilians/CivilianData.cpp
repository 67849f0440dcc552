/*
 * Registers the civilian tuning values by name for the reflection system; the values an asset
 * starts from are the defaults in the class.
 */
#include "game/civilians/CivilianData.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CivilianData::Reflect(TypeBuilder<CivilianData>& builder) {
    builder.Field("MovementSpeed", &CivilianData::MovementSpeed)
        .Field("GemWorkSpeed", &CivilianData::GemWorkSpeed)
        .Field("RotationSpeed", &CivilianData::RotationSpeed)
        .Field("DetectRadius", &CivilianData::DetectRadius)
        .Field("AttackRange", &CivilianData::AttackRange)
        .Field("TargetLayers", &CivilianData::TargetLayers);
}

}  // namespace halvorn
