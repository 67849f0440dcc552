#pragma once

#include "engine/core/Math.h"

namespace halvorn {

class Collider;
class GameObject;

// A new solid contact, as the components of one of its two objects see it.
struct Collision {
    Collider* Other = nullptr;  // the other object's collider; alive for the call
    Vector3 Point;              // where they touch, in world space
    Vector3 Normal;             // unit, pointing from the other collider toward this one
    // This side's velocity minus the other side's, as they met (before the step's contact response).
    Vector3 RelativeVelocity;

    GameObject& OtherObject() const;
};

}  // namespace halvorn
