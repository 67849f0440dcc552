#pragma once

#include "game/player/SwerveReceiver.h"

namespace halvorn {

// Slides its object sideways (along its own right axis) with the swerve drag, kept within
// +-MaxXPosition of its parent's centre line while Boundaries is on.
class SwerveMovement : public SwerveReceiver {
public:
    float SwerveSpeed = 1.0f;
    bool Boundaries = true;
    float MaxXPosition = 4.0f;

    static void Reflect(TypeBuilder<SwerveMovement>& builder);

protected:
    void OnSwerveDelta(Vector2 delta) override;
};

}  // namespace halvorn
