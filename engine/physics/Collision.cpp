/*
 * Finds the other object of a contact through its collider.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

GameObject& Collision::OtherObject() const {
    return Other->GetGameObject();
}

}  // namespace halvorn
