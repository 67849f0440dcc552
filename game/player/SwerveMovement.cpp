/*
 * Moves the object on each delta SwerveReceiver passes on, then limits the result.
 */
#include "game/player/SwerveMovement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void SwerveMovement::OnSwerveDelta(Vector2 delta) {
    Transform& node = GetTransform();
    node.Translate(Vector3::Right() * (delta.x * SwerveSpeed * GetWorld().GetTime().DeltaTime()),
                   Space::Self);
    if (!Boundaries) return;
    // The move follows the object's own right axis, but the limit applies to x in the parent's
    // space. With MaxXPosition 4, a local x of 4.6 becomes 4, while y and z stay as moved.
    Vector3 local = node.LocalPosition();
    local.x = Mathf::Clamp(local.x, -MaxXPosition, MaxXPosition);
    node.SetLocalPosition(local);
}

void SwerveMovement::Reflect(TypeBuilder<SwerveMovement>& builder) {
    builder.Base<SwerveReceiver>()
        .Field("SwerveSpeed", &SwerveMovement::SwerveSpeed)
        .Field("Boundaries", &SwerveMovement::Boundaries)
        .Field("MaxXPosition", &SwerveMovement::MaxXPosition);
}

}  // namespace halvorn
