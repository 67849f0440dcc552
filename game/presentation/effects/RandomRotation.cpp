/*
 * Turns an object to random local angles in whole steps, on enable or through the Randomize
 * operation.
 */
#include "game/presentation/effects/RandomRotation.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void RandomRotation::Reflect(TypeBuilder<RandomRotation>& builder) {
    builder.Field("X", &RandomRotation::X)
        .Field("Y", &RandomRotation::Y)
        .Field("Z", &RandomRotation::Z)
        .Field("RandomizeOnEnable", &RandomRotation::RandomizeOnEnable)
        .Field("Sensitivity", &RandomRotation::Sensitivity)
        .Operation("Randomize", &RandomRotation::Randomize);
}

void RandomRotation::OnEnable() {
    if (RandomizeOnEnable) Randomize();
}

// 360 itself can come up, as 0 can.
float RandomRotation::RandomAngle() {
    // A Sensitivity below 1 counts as 1, which also keeps the division below from dividing by
    // zero.
    const float step = static_cast<float>(Sensitivity < 1 ? 1 : Sensitivity);
    // The draw is rounded down to a whole step: with a Sensitivity of 90, a draw of 200 gives 2 *
    // 90 = 180.
    return step * std::floor(GetWorld().GetRandom().Range(0.0f, 360.0f) / step);
}

// Each chosen axis gets its own draw, and the others are written back with the angle they had.
void RandomRotation::Randomize() {
    const Vector3 current = GetTransform().LocalEulerAngles();
    const float x = X ? RandomAngle() : current.x;
    const float y = Y ? RandomAngle() : current.y;
    const float z = Z ? RandomAngle() : current.z;
    GetTransform().SetLocalEulerAngles({x, y, z});
}

}  // namespace halvorn
