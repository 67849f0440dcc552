#pragma once

#include "engine/core/Math.h"

namespace halvorn {

class Collider;
class GameObject;

// One collider met by a ray or a sweep. For a sweep that starts touching a collider, Distance is 0, the
// point is the collider's point nearest the sweep's start and the normal faces back along the sweep.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;

    GameObject& Object() const;
};

}  // namespace halvorn
