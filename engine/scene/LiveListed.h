#pragma once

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

// One address per listed type names its list in every world; nothing is written to it.
template <class T>
inline constexpr char LIVE_LIST_KEY = 0;

template <class T>
constexpr const void* LiveListKeyOf() {
    if constexpr (requires { typename T::LiveListedType; }) {
        return &LIVE_LIST_KEY<typename T::LiveListedType>;
    } else {
        return nullptr;
    }
}

}  // namespace detail

}  // namespace halvorn
