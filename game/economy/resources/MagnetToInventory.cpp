/*
 * Turns a taken item into an inventory credit. CollectResource marks the item collected, starts
 * its flight and adds its worth without waiting, so the credit does not depend on the item
 * arriving. The worth comes from the virtual GetResourceValue, which a derived magnet can replace
 * while the sequence stays the same.
 */
#include "game/economy/resources/MagnetToInventory.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"

namespace halvorn {

void MagnetToInventory::CollectResource(CollectibleResource& resource) {
    InventoryElement* inventory = InventoryElementController.Get();
    if (inventory == nullptr) {
        // Taking the item anyway would lose its worth.
        if (!_reportedMissingInventory) {
            // The search can come here every frame while an item is in reach, so the warning is
            // logged once per magnet.
            _reportedMissingInventory = true;
            Log::Warning("Magnet has no InventoryElementController; it leaves items where they are",
                         GetGameObject().Name());
        }
        return;
    }
    resource.Collect();
    ResourceObject* item = resource.MyObject();
    // The magnet's own type stands in when the collectible has no ResourceObject.
    const ResourceSo* type = item != nullptr ? item->ResourceData : ResourceData;
    if (item != nullptr) {
        Ref<ResourceObject> use = item->Handle<ResourceObject>().Leased();
        item->MoveTo(GetTransform(), [use] {
            if (ResourceObject* arrived = use.Get()) arrived->Despawn();
        });
    }
    inventory->AddResource(GetResourceValue(type));
    OnCollectResource.Invoke();
}

// Adds no condition of its own; ResourceMagnet::CanBeCollected has the type and gate checks.
bool MagnetToInventory::CanCollect(const ResourceSo*) const {
    return true;
}

int32_t MagnetToInventory::GetResourceValue(const ResourceSo* type) const {
    return type != nullptr ? type->Value : 0;
}

void MagnetToInventory::Reflect(TypeBuilder<MagnetToInventory>& builder) {
    builder.Base<ResourceMagnet>()
        .Field("InventoryElementController", &MagnetToInventory::InventoryElementController)
        .Field("OnCollectResource", &MagnetToInventory::OnCollectResource);
}

}  // namespace halvorn
