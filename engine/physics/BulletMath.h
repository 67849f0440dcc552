#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace halvorn::detail {

// The library's maths uses the same rotation convention as ours (q v q*), so conversions are copies.
inline btVector3 ToBullet(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBullet(const btVector3& v) {
    return Vector3{v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion{q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace halvorn::detail
