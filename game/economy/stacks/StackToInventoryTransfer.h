#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class InventoryElement;
class ResourceObject;
class ResourceSo;
class StackArea;

// Empties a stack into the inventory element of ResourceData: the whole stack is credited at once, then
// the items fly to this component's node one after another, ever faster (FIRST_WAIT apart, each wait
// shorter than the last by a step that grows REDUCTION_GROWTH times), until the waits run out and the
// rest leave together. Waits run on game time.
class StackToInventoryTransfer : public Component {
public:
    static constexpr float FIRST_WAIT = 0.1f;
    static constexpr float FIRST_REDUCTION = 0.005f;
    static constexpr float REDUCTION_GROWTH = 1.2f;

    Ref<StackArea> StackController;
    ResourceSo* ResourceData = nullptr;
    // The whole amount a transfer credited, as it starts; then each item's worth as it lands (or as a
    // stopped transfer puts it back in the pool), so a display can count up with the items.
    Event<int32_t> OnCredited;
    Event<int32_t> OnItemArrived;

    static void Reflect(TypeBuilder<StackToInventoryTransfer>& builder);

    virtual void TransferStacks() = 0;
    // What one item is worth in the inventory; by default its type's Value.
    virtual int32_t GetResourceValue(const ResourceObject& item) const;

    bool IsTransferring() const { return _isTransferring; }

    void OnStart() override;
    void OnDisable() override;

protected:
    // Does nothing while a transfer runs, or without the stack or the inventory element (then the stack
    // keeps its items: nothing is taken that cannot be credited).
    void StartTransfer();

private:
    struct Held {
        Ref<ResourceObject> Item;
        int32_t Value = 0;
    };

    InventoryElement* FindInventory();
    Routine SendItems();
    void Send(const Held& held);

    Ref<InventoryElement> _inventoryController;
    // The items of the running transfer, credited already; those from _nextItem on still wait here.
    std::vector<Held> _items;
    size_t _nextItem = 0;
    RoutineHandle _routine;
    bool _isTransferring = false;
};

}  // namespace halvorn
