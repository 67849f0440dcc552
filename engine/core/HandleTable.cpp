/*
 * Hands out and retires slots. Freed indices are reused, last freed first, before the vector
 * grows, and the generation raised on release makes older ids for that slot read as dead.
 */
#include "engine/core/HandleTable.h"

namespace halvorn {

HandleId HandleTable::Allocate() {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].Used = true;
    return HandleId{index, slots[index].Generation};
}

void HandleTable::Release(HandleId id) {
    if (!IsAlive(id)) return;
    Slot& slot = Slots()[id.Index];
    slot.Used = false;
    // Skip generation 0 on wrap-around so that a default handle never matches a slot.
    if (++slot.Generation == 0) slot.Generation = 1;
    // The new generation already shuts out the previous owner's handles, so the lease count can
    // start over.
    slot.Lease = 1;
    FreeList().push_back(id.Index);
}


size_t HandleTable::LiveCount() {
    size_t count = 0;
    for (const Slot& slot : Slots()) count += slot.Used ? 1 : 0;
    return count;
}

}  // namespace halvorn
