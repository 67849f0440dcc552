#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The tuning of one kind of civilian. The soldiers trained from civilians share the asset and read the
// combat values; civilians never do.
class CivilianData : public DataAsset {
public:
    // Following the player, in freedom and walking to a given target.
    float MovementSpeed = 5.0f;
    // Mining, at the cart and unloading.
    float GemWorkSpeed = 1.5f;
    // Turn factor per physics step (times the step time).
    float RotationSpeed = 25.0f;
    float DetectRadius = 0.0f;
    float AttackRange = 10.0f;
    uint32_t TargetLayers = 0;

    static void Reflect(TypeBuilder<CivilianData>& builder);
};

}  // namespace halvorn
