#include "game/civilians/workers/CollectorBrain.h"

#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"

namespace halvorn {

size_t CollectorBrain::DetectMoney() {
    World* world = GetWorld();
    const ::halvorn::Transform* self = Refs.Transform.Get();
    const PhysicsWorld* physics = world != nullptr ? PhysicsWorld::Of(*world) : nullptr;
    if (physics == nullptr || self == nullptr) return 0;
    const size_t found =
        physics->OverlapSphere(self->Position(), Refs.Radius, std::span<Collider*>(Cache.DetectedMoneys),
                               Refs.CollectibleResourceLayer);
    // Notes on the worker's own back are not money lying around: a worker switched off and on again
    // finds them collectible once more, and would walk after its own load instead of going home.
    size_t kept = 0;
    for (size_t i = 0; i < found; ++i) {
        Collider* collider = Cache.DetectedMoneys[i];
        if (!collider->GetTransform().IsChildOf(*self)) Cache.DetectedMoneys[kept++] = collider;
    }
    return kept;
}

bool CollectorBrain::FirstCollectible(size_t detected, Vector3& position) const {
    for (size_t i = 0; i < detected; ++i) {
        const auto* resource = Cache.DetectedMoneys[i]->GetComponent<CollectibleResource>();
        if (resource == nullptr || !resource->IsCollectible) continue;
        const ResourceObject* item = resource->MyObject();
        if (item == nullptr || item->ResourceData != Refs.ResourceData) continue;
        position = resource->GetTransform().Position();
        return true;
    }
    return false;
}

}  // namespace halvorn
