/*
 * Turns a whole stack into inventory credit and then plays the items' flight as a separate, slower
 * step. StartTransfer takes the items out, credits each one and keeps them in _items; the
 * SendItems routine then releases them one by one through Send. _nextItem divides _items into
 * those sent and those still waiting, which is what lets OnDisable finish a transfer halfway. The
 * values announced by OnItemArrived are the ones credited at the start.
 */
#include "game/economy/stacks/StackToInventoryTransfer.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

// An item without data is worth 0: it still leaves the stack and flies, but adds nothing.
int32_t StackToInventoryTransfer::GetResourceValue(const ResourceObject& item) const {
    return item.ResourceData != nullptr ? item.ResourceData->Value : 0;
}

void StackToInventoryTransfer::OnStart() {
    FindInventory();
}

InventoryElement* StackToInventoryTransfer::FindInventory() {
    // Looked up again while missing: the inventory may come with a scene loaded after this one.
    if (_inventoryController.Get() == nullptr) {
        InventoryElement* found = InventoryOwner::GetInventoryElement(GetWorld(), ResourceData);
        _inventoryController = found != nullptr ? found->Handle<InventoryElement>() : Ref<InventoryElement>();
    }
    return _inventoryController.Get();
}

void StackToInventoryTransfer::StartTransfer() {
    if (_isTransferring) return;
    StackArea* stack = StackController.Get();
    InventoryElement* inventory = FindInventory();
    if (stack == nullptr || inventory == nullptr) {
        EditorDebug::LogWarning(stack == nullptr ? "StackToInventoryTransfer has no StackController"
                                                 : "StackToInventoryTransfer found no inventory element "
                                                   "for its ResourceData",
                                &GetGameObject());
        return;
    }
    // Set before any item is credited or any event fires, so that a handler calling StartTransfer
    // again finds a transfer running.
    _isTransferring = true;
    _items.clear();
    _nextItem = 0;
    // Read once, so that the loop's bound cannot move while the loop itself takes items out.
    const int32_t count = stack->CountInStack;
    int32_t credited = 0;
    for (int32_t i = 0; i < count; ++i) {
        ResourceObject* item = stack->GetFromStack();
        if (item == nullptr) continue;
        // Held here until its turn, out of the stack's slots, so that nothing that empties the stack
        // meanwhile (a drop) finds an item that is already paid for.
        item->GetTransform().SetParent(&GetTransform(), true);
        const int32_t value = GetResourceValue(*item);
        _items.push_back({item->Handle<ResourceObject>().Leased(), value});
        inventory->AddResource(value);
        credited = Mathf::SaturatingAdd(credited, value);
    }
    // Announced before the routine starts, so a display knows the total before the first arrival.
    OnCredited.Invoke(credited);
    _routine = StartRoutine(SendItems());
}

// The waits are 0.1, 0.095, 0.089, 0.0818 and so on, as the step grows from 0.005 to 0.006 to
// 0.0072. The ninth wait is about 0.0175 s and the next would be below 0, so from the tenth item
// on all leave in the same pass, about 0.6 s after the first.
Routine StackToInventoryTransfer::SendItems() {
    float wait = FIRST_WAIT;
    float reduction = FIRST_REDUCTION;
    while (_nextItem < _items.size()) {
        Send(_items[_nextItem++]);
        if (wait >= 0.0f) {
            co_await WaitSeconds{wait};
            wait -= reduction;
            reduction *= REDUCTION_GROWTH;
        }
    }
    _items.clear();
    _nextItem = 0;
    _isTransferring = false;
    _routine = RoutineHandle();
}

void StackToInventoryTransfer::Send(const Held& held) {
    ResourceObject* flying = held.Item.Get();
    if (flying == nullptr) {
        // The item is gone but its value was credited, so the arrival is still announced and the
        // arrivals can add up to the credited total.
        OnItemArrived.Invoke(held.Value);
        return;
    }
    flying->GetTransform().SetParent(nullptr);
    // The callback holds its own copies, because _items may be cleared before the item lands. Item
    // and transfer are checked separately: the item is despawned even if this component no longer
    // exists.
    flying->MoveTo(GetTransform(),
                   [item = held.Item, value = held.Value, self = Handle<StackToInventoryTransfer>()] {
                       if (ResourceObject* arrived = item.Get()) arrived->Despawn();
                       if (StackToInventoryTransfer* transfer = self.Get())
                           transfer->OnItemArrived.Invoke(value);
                   });
}

void StackToInventoryTransfer::OnDisable() {
    if (!_isTransferring) return;
    // The waiting items are credited already; they go back to the pool instead of hanging in the air.
    StopRoutine(_routine);
    _routine = RoutineHandle();
    // Only the items not yet sent: with _nextItem at 3 of 5, items 3 and 4 are settled here, while
    // 0 to 2 finish through their own landing callbacks.
    for (size_t i = _nextItem; i < _items.size(); ++i) {
        if (ResourceObject* item = _items[i].Item.Get()) item->Despawn();
        OnItemArrived.Invoke(_items[i].Value);
    }
    _items.clear();
    _nextItem = 0;
    _isTransferring = false;
}

void StackToInventoryTransfer::Reflect(TypeBuilder<StackToInventoryTransfer>& builder) {
    builder.Field("StackController", &StackToInventoryTransfer::StackController)
        .Field("ResourceData", &StackToInventoryTransfer::ResourceData)
        .Operation("TransferStacks", &StackToInventoryTransfer::TransferStacks);
}

}  // namespace halvorn
