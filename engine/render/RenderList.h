#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "engine/render/RenderSlot.h"

namespace halvorn {

struct NothingCached {};

// What the render scene keeps beside each live component of a kind, made from it and kept while it
// stays live: nothing, unless the kind says otherwise.
template <class T>
struct RenderCacheOf {
    using Type = NothingCached;
};

// The live components of one kind, in the order they joined, each with its cache. Leaving is O(1): it
// leaves a hole, and the holes are closed, order kept, the next time the list is read, so pooled things
// that come and go every frame cost nothing more.
template <class T>
class RenderList final : public detail::RenderListBase {
public:
    using Cache = typename RenderCacheOf<T>::Type;

    RenderList() = default;
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;
    ~RenderList() {
        for (RenderSlot* slot : _slots) {
            if (slot) slot->_list = nullptr;
        }
    }

    void Add(T& item, RenderSlot& slot) {
        if (slot._list) return;
        slot._list = this;
        slot._index = _items.size();
        _items.push_back(&item);
        _slots.push_back(&slot);
        if constexpr (CACHES) _caches.emplace_back();
    }
    void Remove(size_t index) override {
        _items[index] = nullptr;
        _slots[index] = nullptr;
        ++_holes;
    }

    std::span<T* const> Items() {
        if (_holes > 0) Compact();
        return _items;
    }
    // One for each of Items(), in the same order.
    std::span<Cache> Caches() requires(!std::is_empty_v<Cache>) {
        if (_holes > 0) Compact();
        return _caches;
    }

private:
    static constexpr bool CACHES = !std::is_empty_v<Cache>;

    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i]) continue;
            _items[kept] = _items[i];
            _slots[kept] = _slots[i];
            _slots[kept]->_index = kept;
            if constexpr (CACHES) {
                if (kept != i) _caches[kept] = std::move(_caches[i]);
            }
            ++kept;
        }
        _items.resize(kept);
        _slots.resize(kept);
        if constexpr (CACHES) _caches.resize(kept);
        _holes = 0;
    }

    std::vector<T*> _items;
    std::vector<RenderSlot*> _slots;
    std::vector<Cache> _caches;  // empty when the kind caches nothing
    size_t _holes = 0;
};

}  // namespace halvorn
