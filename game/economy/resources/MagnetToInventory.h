#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "game/economy/resources/ResourceMagnet.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class InventoryElement;

// A magnet that credits what it takes straight to an inventory: the item's worth is added the moment
// it is taken, and the item flies to the magnet and goes back to the pool.
class MagnetToInventory : public ResourceMagnet {
public:
    Ref<InventoryElement> InventoryElementController;
    ResponseList OnCollectResource;

    static void Reflect(TypeBuilder<MagnetToInventory>& builder);

    void CollectResource(CollectibleResource& resource) override;
    bool CanCollect(const ResourceSo* type) const override;
    // The type's Value.
    int32_t GetResourceValue(const ResourceSo* type) const override;

private:
    bool _reportedMissingInventory = false;
};

}  // namespace halvorn
