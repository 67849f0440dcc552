/*
 * Pairs an origin with a unit direction, so GetPoint's distance is a true length.
 */
#pragma once

#include "engine/core/Math.h"

namespace halvorn {

struct Ray {
    Vector3 Origin;
    Vector3 Direction;  // unit length

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace halvorn
