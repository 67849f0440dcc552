#pragma once

#if HALVORN_DEV_FEATURES

#include <cstddef>
#include <utility>
#include <vector>

namespace halvorn {

// The last `capacity` values pushed, oldest first. Pushing past the capacity overwrites the oldest, so a
// panel that keeps a history costs the same after an hour as after a second.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(size_t capacity) : _capacity(capacity > 0 ? capacity : 1) {
        _values.reserve(_capacity);
    }

    void Push(T value) {
        if (_values.size() < _capacity) {
            _values.push_back(std::move(value));
            return;
        }
        _values[_oldest] = std::move(value);
        _oldest = (_oldest + 1) % _capacity;
    }

    size_t Size() const { return _values.size(); }
    size_t Capacity() const { return _capacity; }
    bool Empty() const { return _values.empty(); }
    // 0 is the oldest value kept, Size() - 1 the newest.
    const T& At(size_t index) const { return _values[(_oldest + index) % _values.size()]; }
    const T& Newest() const { return At(_values.size() - 1); }

    void Clear() {
        _values.clear();
        _oldest = 0;
    }

private:
    size_t _capacity;
    std::vector<T> _values;
    size_t _oldest = 0;
};

}  // namespace halvorn

#endif
