/*
 * Finds collectible items and hands them to the derived class, whose CollectResource decides what
 * taking one means. ControlWithCollider picks the route: a capsule search in OnUpdate or contacts
 * in OnTriggerEnter. The search puts items through CanBeCollected, which combines the item's state
 * and type, the derived CanCollect and the gate.
 */
#include "game/economy/resources/ResourceMagnet.h"

#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/BoolRef.h"

namespace halvorn {

bool ResourceMagnet::GateHolds() const {
    // An unassigned PlayerIsAlive counts as not alive, so the gate stays shut.
    if (CheckValue) return PlayerIsAlive != nullptr && PlayerIsAlive->Value();
    return CanInteract;
}

bool ResourceMagnet::CanBeCollected(const CollectibleResource* resource) const {
    if (resource == nullptr || !resource->IsCollectible) return false;
    const ResourceObject* item = resource->MyObject();
    // Types are compared by pointer: the item must refer to the same ResourceSo object as the
    // magnet.
    if (item == nullptr || item->ResourceData != ResourceData) return false;
    return CanCollect(item->ResourceData) && GateHolds();
}

void ResourceMagnet::OnUpdate() {
    if (ControlWithCollider) return;
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) return;
    const Vector3 bottom = GetTransform().Position();
    // The result buffer holds MAX_TARGETS colliders, so with more than 30 in reach the rest wait
    // for a later search.
    const size_t found = physics->OverlapCapsule(bottom, bottom + Vector3::Up() * SEARCH_HEIGHT, Radius,
                                                 std::span<Collider*>(_targets), CollectibleResourceLayer);
    for (size_t i = 0; i < found; ++i) {
        auto* resource = _targets[i]->GetComponent<CollectibleResource>();
        // Asked anew for each item, because taking one may use up the room for the next. A
        // collider without a CollectibleResource gives null and ends the loop too.
        if (!CanBeCollected(resource)) break;
        CollectResource(*resource);
    }
}

void ResourceMagnet::OnTriggerEnter(Collider& other) {
    if (!ControlWithCollider) return;
    auto* resource = other.GetComponent<CollectibleResource>();
    // An item that is still flying or already taken must not be credited a second time.
    if (resource == nullptr || !resource->IsCollectible) return;
    // Type, CanCollect and gate are not consulted on this route, so CollectResource must check
    // whatever its target requires.
    CollectResource(*resource);
}

void ResourceMagnet::Reflect(TypeBuilder<ResourceMagnet>& builder) {
    builder.Field("ResourceData", &ResourceMagnet::ResourceData)
        .Field("CollectibleResourceLayer", &ResourceMagnet::CollectibleResourceLayer)
        .Field("Radius", &ResourceMagnet::Radius)
        .Field("CheckValue", &ResourceMagnet::CheckValue)
        .Field("PlayerIsAlive", &ResourceMagnet::PlayerIsAlive)
        .Field("CanInteract", &ResourceMagnet::CanInteract)
        .Field("ControlWithCollider", &ResourceMagnet::ControlWithCollider);
}

}  // namespace halvorn
