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
    return physics->OverlapSphere(self->Position(), Refs.Radius, std::span<Collider*>(Cache.DetectedMoneys),
                                  Refs.CollectibleResourceLayer);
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
