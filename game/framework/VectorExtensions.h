#pragma once

#include "engine/core/Math.h"

namespace halvorn {

inline Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}
inline Vector3 WithAddedX(Vector3 v, float x) {
    return {v.x + x, v.y, v.z};
}
inline Vector3 WithAddedY(Vector3 v, float y) {
    return {v.x, v.y + y, v.z};
}
inline Vector3 WithAddedZ(Vector3 v, float z) {
    return {v.x, v.y, v.z + z};
}

// The point on the ground plane under (or over) v.
inline Vector3 FlatOnY(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

inline Vector3 FromThisTo(Vector3 origin, Vector3 target) {
    return target - origin;
}

// The unit direction from origin to target; the zero vector when they (nearly) coincide, so a caller
// standing on its target does not turn toward noise.
inline Vector3 DirectionTo(Vector3 origin, Vector3 target) {
    const Vector3 offset = target - origin;
    const float distance = offset.Length();
    if (distance <= 0.00001f) {
        return Vector3::Zero();
    }
    return offset / distance;
}

// Distance in the ground plane: heights are ignored.
inline float DistanceIgnoreY(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace halvorn
