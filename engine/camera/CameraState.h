#pragma once

#include "engine/core/Math.h"

namespace halvorn {

// Where a camera is, where it looks and how wide it sees: what a virtual camera hands to the main one.
struct CameraState {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60.0f;  // vertical, degrees
};

}  // namespace halvorn
