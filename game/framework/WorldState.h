#pragma once

#include <type_traits>

#include "engine/scene/World.h"

namespace halvorn {

// The world's one M, made on first ask. Every class-wide value of the game (a registry, an event all
// instances share, a switch, which copy of a service won) lives in such a module, so that each world
// starts with its own and two worlds in one process never see each other's. A module that needs its
// world takes it in its constructor.
template <class M>
M& StateOf(World& world) {
    if (M* found = world.FindModule<M>()) return *found;
    if constexpr (std::is_constructible_v<M, World&>)
        return world.AddModule<M>(world);
    else
        return world.AddModule<M>();
}

}  // namespace halvorn
