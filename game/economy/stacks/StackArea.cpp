#include "game/economy/stacks/StackArea.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/StackCapacityProvider.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// The item a slot holds. Other things may hang under the top slot too (the pile's "full" marker), and
// an item that joined is always the slot's last item child.
ResourceObject* ItemUnder(const Transform& slot) {
    const std::vector<Transform*>& children = slot.Children();
    for (size_t i = children.size(); i-- > 0;) {
        if (ResourceObject* item = children[i]->GetGameObject().GetComponent<ResourceObject>()) return item;
    }
    return nullptr;
}

}  // namespace

int32_t StackArea::Capacity() const {
    const StackCapacityProvider* provider = CapacityProvider.Get();
    return provider != nullptr ? provider->GetStackCapacity() : NO_PROVIDER_CAPACITY;
}

// An item needs a slot, so a provider that promises more than the row has cannot make room.
int64_t StackArea::UsableSlots() const {
    return std::min<int64_t>(Capacity(), static_cast<int64_t>(Points.size()));
}

int32_t StackArea::EmptySpace() const {
    return Mathf::SaturateToInt32(UsableSlots() - static_cast<int64_t>(CountInStack));
}

bool StackArea::IsFull() const {
    return EmptySpace() <= 0;
}

bool StackArea::AddToStack(ResourceObject& item) {
    if (!CanInteract() || IsFull() || CountInStack < 0) return false;
    Transform* slot = Points[static_cast<size_t>(CountInStack)].Get();
    if (slot == nullptr) {
        if (!_reportedMissingSlot) {
            EditorDebug::LogWarning("StackArea slot " + FormatInt(CountInStack) +
                                        " of Points is not set; the stack takes nothing more",
                                    &GetGameObject());
            _reportedMissingSlot = true;
        }
        return false;
    }
    item.GetTransform().SetParent(slot, true);
    ++CountInStack;
    OnStackAdded.Invoke();
    return true;
}

ResourceObject* StackArea::GetFromStack() {
    if (!CanInteract() || CountInStack <= 0) return nullptr;
    const size_t top = static_cast<size_t>(CountInStack - 1);
    Transform* slot = top < Points.size() ? Points[top].Get() : nullptr;
    ResourceObject* item = slot != nullptr ? ItemUnder(*slot) : nullptr;
    --CountInStack;
    OnStackRemoved.Invoke();
    return item;
}

bool StackArea::AddResource(ResourceObject& item) {
    if (!AddToStack(item)) return false;
    // Read after the add: the add is what decides which slot the item went to.
    Transform* slot = Points[static_cast<size_t>(CountInStack - 1)].Get();
    item.MoveTo(*slot, nullptr);
    return true;
}

std::vector<ResourceObject*> StackArea::GetAllResourcesInStack() {
    std::vector<ResourceObject*> items;
    if (!CanInteract()) return items;
    // Slots may sit anywhere below the area, so the items are collected in hierarchy order, not by slot.
    GetGameObject().GetComponentsInChildren(items, true);
    // Emptied before anyone hears of it, so a listener (the pile's "full" marker) sees the empty stack.
    CountInStack = 0;
    for (size_t i = 0; i < items.size(); ++i) OnStackRemoved.Invoke();
    return items;
}

Transform* StackArea::FirstEmptyPoint() const {
    if (IsFull() || CountInStack < 0) return nullptr;
    return Points[static_cast<size_t>(CountInStack)].Get();
}

Transform* StackArea::GetMaxStackPoint() const {
    const int64_t last = UsableSlots() - 1;
    if (last < 0) return nullptr;
    return Points[static_cast<size_t>(last)].Get();
}

void StackArea::Reflect(TypeBuilder<StackArea>& builder) {
    builder.Field("Points", &StackArea::Points).Field("CapacityProvider", &StackArea::CapacityProvider);
}

}  // namespace halvorn
