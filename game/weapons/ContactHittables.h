#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace halvorn {

class Collider;
class IHittable;

// What is touching a saw or a flame: one entry per touching collider, so a target touching with two
// colliders is in twice and leaves once per collider. Entries are held by handle, so a target freed
// while touching simply drops out.
class ContactHittables {
public:
    void Add(IHittable& hittable, Collider& collider);
    // Removes one entry of the collider's target, if it has one.
    void RemoveOne(const Collider& collider);
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    size_t Size() const { return _entries.size(); }

    // From the last entry to the first, every one still alive, with the collider it touched by.
    void ForEachAlive(const std::function<void(IHittable&, const Collider&)>& strike) const;

private:
    struct Entry {
        Ref<IHittable> Hittable;
        Ref<Collider> Touching;
    };
    std::vector<Entry> _entries;
};

}  // namespace halvorn
