/*
 * Resolves a hit to its collider's GameObject; `HitCollider` must be set.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

GameObject& RaycastHit::Object() const {
    return HitCollider->GetGameObject();
}

}  // namespace halvorn
