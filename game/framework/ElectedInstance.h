#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

// Which T of a world won (a single instance, a persistent service), kept by that world.
template <class T>
struct ElectedInstance : WorldModule {
    Ref<T> Instance;

    T* Live() const {
        T* remembered = Instance.Get();
        return remembered != nullptr && !remembered->IsDestroyed() &&
                       !remembered->GetGameObject().IsDestroyed()
                   ? remembered
                   : nullptr;
    }
};

}  // namespace halvorn
