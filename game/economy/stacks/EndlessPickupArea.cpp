/*
 * Makes a new pooled item at the area's position for each request, and hands it out only if it is
 * a ResourceObject. RequestToArea in the base class calls this after it has found a free slot.
 */
#include "game/economy/stacks/EndlessPickupArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

ResourceObject* EndlessPickupArea::GetResource() {
    if (ObjectToSpawn == nullptr) {
        EditorDebug::LogWarning("EndlessPickupArea has no ObjectToSpawn", &GetGameObject());
        return nullptr;
    }
    ObjectPool& pool = GetWorld().Pool();
    GameObject* spawned = pool.Spawn(*ObjectToSpawn, GetTransform().Position(), Quaternion::Identity()).Get();
    if (spawned == nullptr) return nullptr;
    ResourceObject* item = spawned->GetComponent<ResourceObject>();
    if (item == nullptr) {
        EditorDebug::LogWarning("EndlessPickupArea's ObjectToSpawn " + ObjectToSpawn->Path() +
                                    " is not an item (no ResourceObject)",
                                &GetGameObject());
        // The caller gets only null and could not release the object, so it goes back to the pool
        // here.
        pool.Return(*spawned);
    }
    // Still null after a failed lookup, which RequestToArea treats as nothing to give.
    return item;
}

void EndlessPickupArea::Reflect(TypeBuilder<EndlessPickupArea>& builder) {
    builder.Base<PickupArea>().Field("ObjectToSpawn", &EndlessPickupArea::ObjectToSpawn);
}

}  // namespace halvorn
