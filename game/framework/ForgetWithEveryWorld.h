#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/World.h"

namespace halvorn {

// Makes every new world forget a class-wide remembered handle, registering that once per `Owner`
// (each singleton kind of each type remembers its own instance). The handle would read as none anyway
// once the old world's objects are gone, but a new world must not even look at it.
template <class Owner, class T>
void ForgetWithEveryWorld(Ref<T>& remembered) {
    static const bool registered = [&remembered] {
        World::RegisterClassStateReset([&remembered] { remembered = Ref<T>(); });
        return true;
    }();
    (void)registered;
}

}  // namespace halvorn
