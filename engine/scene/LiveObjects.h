#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/LiveListed.h"

namespace halvorn {

class Component;

// The live components of each listed type of one world (see LiveListed). Entering and leaving cost the
// same for one of thousands as for the first, since the pool switches objects on and off all the time;
// the order is made only when asked for.
class LiveObjects {
public:
    // Few types are listed, so a component names its list in one byte and stays as small as before.
    static constexpr size_t MAX_LISTS = 255;

    // The list for a listed type's key, made on first use; 0 for a type that is not listed.
    uint8_t ListOf(const void* key);
    void Enter(Component& component);
    void Leave(Component& component);

    // The live Ts in scene order (roots in creation order, each tree in hierarchy order): the order a
    // scene search gives, so that "the first" or "the nearest, first on a tie" stays the same thing.
    template <class T>
    std::vector<T*> OfType() const {
        static_assert(std::is_same_v<typename T::LiveListedType, T>,
                      "only a type that derives from LiveListed<itself> has a live list");
        std::vector<T*> out;
        const std::vector<Component*>& ordered = InSceneOrder(TypeKeyOf<T>());
        out.reserve(ordered.size());
        for (Component* component : ordered) out.push_back(static_cast<T*>(component));
        return out;
    }
    // The first live T in scene order, or nullptr.
    template <class T>
    T* FirstOfType() const {
        static_assert(std::is_same_v<typename T::LiveListedType, T>,
                      "only a type that derives from LiveListed<itself> has a live list");
        return static_cast<T*>(First(TypeKeyOf<T>()));
    }

private:
    struct List {
        const void* Key;
        std::vector<Component*> Members;
    };
    struct Placed {
        Component* Member;
        uint32_t PathStart;
        uint32_t PathEnd;
    };
    const List* Find(const void* key) const;
    // Valid until the next call: the scratch it returns is reused.
    const std::vector<Component*>& InSceneOrder(const void* key) const;
    Component* First(const void* key) const;
    void Place(const void* key) const;
    void AppendScenePath(const Component& component) const;
    bool Before(const Placed& a, const Placed& b) const;

    std::vector<List> _lists;

    // Scratch of the ordering, kept so that asking every frame allocates nothing.
    mutable std::vector<uint32_t> _paths;
    mutable std::vector<Placed> _placed;
    mutable std::vector<Component*> _ordered;
};

}  // namespace halvorn
