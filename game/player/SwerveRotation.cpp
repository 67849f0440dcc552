/*
 * Applies each drag delta as a turn, then eases the whole local rotation towards identity.
 */
#include "game/player/SwerveRotation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

void SwerveRotation::OnSwerveDelta(Vector2 delta) {
    Transform& node = GetTransform();
    node.Rotate(Vector3::Up(), delta.x * RotationFactor, Space::Self);
    // Runs after the turn, so the new lean is damped too. At DampenSpeed 20 and a 0.02 second
    // frame the blend is 0.4 of the way back.
    node.SetLocalRotation(Quaternion::Lerp(node.LocalRotation(), Quaternion::Identity(),
                                           GetWorld().GetTime().DeltaTime() * DampenSpeed));
}

void SwerveRotation::Reflect(TypeBuilder<SwerveRotation>& builder) {
    builder.Base<SwerveReceiver>()
        .Field("RotationFactor", &SwerveRotation::RotationFactor)
        .Field("DampenSpeed", &SwerveRotation::DampenSpeed);
}

}  // namespace halvorn
