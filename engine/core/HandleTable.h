#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace halvorn {

// Identity of a scene object or component that outlives it: a slot index and the slot's generation at
// the time the handle was made. Index 0 is never used, so a zero id is "none".
struct HandleId {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    bool IsNone() const { return Index == 0; }
    friend bool operator==(HandleId a, HandleId b) = default;
};

namespace detail {
struct HandleSlot {
    uint32_t Generation = 1;
    uint32_t Lease = 1;
    bool Used = false;
};
}  // namespace detail

// One process-wide table of liveness slots. Handles check it instead of trusting a pointer, so a handle
// to something destroyed reads as none even after the world that made it is gone: that is why it cannot
// live in a world, and why every handle stays a bare id rather than carrying its world. Two worlds stay
// apart because a slot belongs to one object at a time and its generation changes when it is freed, so
// no handle of one world can ever read as alive for an object of another. Single-threaded by design:
// everything in the game runs on the main thread.
//
// A slot also carries a lease number. Pooled instances are never freed, but returning one to its pool
// ends its current lease, so handles taken for that use read as none while the instance itself lives on.
class HandleTable {
public:
    static HandleId Allocate();
    static void Release(HandleId id);

    static bool IsAlive(HandleId id) {
        return id.Index != 0 && id.Index < Slots().size() && Slots()[id.Index].Generation == id.Generation;
    }
    static uint32_t Lease(HandleId id) { return IsAlive(id) ? Slots()[id.Index].Lease : 0; }
    static void EndLease(HandleId id) {
        if (!IsAlive(id)) return;
        uint32_t& lease = Slots()[id.Index].Lease;
        if (++lease == 0) lease = 1;  // 0 marks a handle that is not bound to a lease
    }
    static size_t LiveCount();

private:
    using Slot = detail::HandleSlot;
    // Inline variables rather than function statics: IsAlive runs on every handle read.
    static std::vector<Slot>& Slots() { return _slots; }
    static std::vector<uint32_t>& FreeList() { return _free; }
    static inline std::vector<Slot> _slots = std::vector<Slot>(1);  // slot 0 stays unused
    static inline std::vector<uint32_t> _free;
};

}  // namespace halvorn
