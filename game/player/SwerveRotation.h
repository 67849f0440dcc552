#pragma once

#include "game/player/SwerveReceiver.h"

namespace halvorn {

// Leans its object into the swerve drag: each delta turns it about its up axis, and each delta also
// pulls its local rotation back towards straight ahead, faster with DampenSpeed.
class SwerveRotation : public SwerveReceiver {
public:
    float RotationFactor = 1.0f;
    float DampenSpeed = 20.0f;

    static void Reflect(TypeBuilder<SwerveRotation>& builder);

protected:
    void OnSwerveDelta(Vector2 delta) override;
};

}  // namespace halvorn
