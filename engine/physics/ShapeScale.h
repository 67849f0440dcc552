/*
 * Reduces a scale to sizes without sign, so a mirrored axis measures the same: (-3, 1, 2) has
 * largest axis 3.
 */
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace halvorn::detail {

inline Vector3 AbsoluteScale(Vector3 scale) {
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

inline float LargestAxis(Vector3 scale) {
    const Vector3 size = AbsoluteScale(scale);
    return Mathf::Max(size.x, Mathf::Max(size.y, size.z));
}

}  // namespace halvorn::detail
