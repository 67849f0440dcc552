#pragma once

#include "engine/core/TypeKey.h"

namespace halvorn {

// A component type that derives from LiveListed<itself> is kept, while live (enabled, object active in
// the hierarchy), in a list of its world: `World::LiveObjectsOfType<T>()` reads it without walking the
// scene. Subclasses are listed with their listed base, as a scene search for the base would find them.
template <class T>
class LiveListed {
public:
    using LiveListedType = T;

protected:
    LiveListed() = default;
    ~LiveListed() = default;
};

namespace detail {

template <class T>
constexpr const void* LiveListKeyOf() {
    if constexpr (requires { typename T::LiveListedType; }) {
        return TypeKeyOf<typename T::LiveListedType>();
    } else {
        return nullptr;
    }
}

}  // namespace detail

}  // namespace halvorn
