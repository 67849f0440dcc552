#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/framework/ElectedInstance.h"
#include "game/framework/WorldState.h"

namespace halvorn {

// A service object that lives across scene loads: the first T created in a world keeps its object
// alive, every later one (each new scene that holds a copy) removes its own object. T derives from
// HalvornSingleton_DontDestroyOnLoad<T>.
template <class T>
class HalvornSingleton_DontDestroyOnLoad : public Component {
public:
    // The surviving T of `world`, or null before the first one is created.
    static T* Instance(World& world) { return StateOf<ElectedInstance<T>>(world).Live(); }

    // A subclass that overrides this calls it first, and skips its own set-up unless IsTheInstance().
    void OnCreate() override {
        ElectedInstance<T>& elected = StateOf<ElectedInstance<T>>(GetWorld());
        if (elected.Live() != nullptr) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        elected.Instance = Handle<T>();
        GetWorld().MarkPersistent(GetGameObject());
    }

protected:
    bool IsTheInstance() const { return Instance(GetWorld()) == this; }
};

}  // namespace halvorn
