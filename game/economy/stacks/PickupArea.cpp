#include "game/economy/stacks/PickupArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackArea.h"

namespace halvorn {

bool PickupArea::RequestToArea(StackArea& area) {
    // Asked before an item is made, so that no item is left lying next to a stack that cannot take it.
    if (!area.CanInteract() || area.FirstEmptyPoint() == nullptr) return false;
    ResourceObject* item = GetResource();
    if (item == nullptr) return false;
    OnGiveStack.Invoke();
    return area.AddResource(*item);
}

void PickupArea::Reflect(TypeBuilder<PickupArea>&) {}

}  // namespace halvorn
