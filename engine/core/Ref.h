#pragma once

#include <type_traits>

#include "engine/core/HandleTable.h"

namespace halvorn {

// A handle to a scene object or component (or an interface one implements) for keeping past the
// current call. It reads as none once its target is destroyed; a leased handle (see `Leased`) also
// reads as none once a pooled target has been returned to its pool. Raw pointers are for one call only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer, HandleId id, uint32_t lease = 0)
        : _pointer(pointer), _id(pointer ? id : HandleId{}), _lease(lease) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _pointer(other.RawPointer()), _id(other.Id()), _lease(other.LeaseNumber()) {}

    T* Get() const {
        if (!HandleTable::IsAlive(_id)) return nullptr;
        if (_lease != 0 && HandleTable::Lease(_id) != _lease) return nullptr;
        return _pointer;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The same target, bound to its current use: once a pooled target goes back to its pool, this
    // copy reads as none even though the instance lives on for its next use.
    Ref Leased() const { return Ref(Get(), _id, Get() ? HandleTable::Lease(_id) : 0); }

    HandleId Id() const { return _id; }
    uint32_t LeaseNumber() const { return _lease; }
    T* RawPointer() const { return _pointer; }  // without the liveness check; for identity only

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* _pointer = nullptr;
    HandleId _id;
    uint32_t _lease = 0;
};

}  // namespace halvorn
