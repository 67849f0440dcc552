#pragma once

#include <span>
#include <vector>

#include "engine/render/RenderSlot.h"

namespace halvorn {

// The live components of one kind, in the order they joined. Leaving is O(1): it leaves a hole, and
// the holes are closed, order kept, the next time the list is read, so pooled things that come and go
// every frame cost nothing more.
template <class T>
class RenderList final : public detail::RenderListBase {
public:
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

private:
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < _items.size(); ++i) {
            if (!_items[i]) continue;
            _items[kept] = _items[i];
            _slots[kept] = _slots[i];
            _slots[kept]->_index = kept;
            ++kept;
        }
        _items.resize(kept);
        _slots.resize(kept);
        _holes = 0;
    }

    std::vector<T*> _items;
    std::vector<RenderSlot*> _slots;
    size_t _holes = 0;
};

}  // namespace halvorn
