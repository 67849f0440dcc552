#pragma once

#include <span>

namespace halvorn {

class Component;

// Whether `a` comes before `b` in scene order, the order in which the world's searches find things:
// roots in the world's order, each tree depth first, an object's components in the order they were
// added. It costs the depth of both and a look through their siblings, so it suits choosing among a
// few, not sorting many.
bool ComesBefore(const Component& a, const Component& b);

// The first of `items` in scene order; null when there are none.
template <class T>
T* FirstInSceneOrder(std::span<T* const> items) {
    T* first = nullptr;
    for (T* item : items) {
        if (!first || ComesBefore(*item, *first)) first = item;
    }
    return first;
}

}  // namespace halvorn
