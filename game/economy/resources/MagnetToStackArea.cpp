#include "game/economy/resources/MagnetToStackArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

void MagnetToStackArea::CollectResource(CollectibleResource& resource) {
    StackArea* area = TargetArea.Get();
    ResourceObject* item = resource.MyObject();
    // The contact magnet skips the search's checks; an item taken with no room for it would lie
    // uncollectible for good.
    if (area == nullptr || item == nullptr || area->IsFull()) return;
    resource.Collect();
    area->AddResource(*item);
}

bool MagnetToStackArea::CanCollect(const ResourceSo*) const {
    const StackArea* area = TargetArea.Get();
    return area != nullptr && !area->IsFull();
}

int32_t MagnetToStackArea::GetResourceValue(const ResourceSo*) const {
    return 1;
}

void MagnetToStackArea::Reflect(TypeBuilder<MagnetToStackArea>& builder) {
    builder.Base<ResourceMagnet>().Field("TargetArea", &MagnetToStackArea::TargetArea);
}

}  // namespace halvorn
