#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/framework/ForgetWithEveryWorld.h"

namespace halvorn {

// A service object that lives across scene loads: the first T created keeps its object alive, every
// later one (each new scene that holds a copy) removes its own object. T derives from
// HalvornSingleton_DontDestroyOnLoad<T>.
template <class T>
class HalvornSingleton_DontDestroyOnLoad : public Component {
public:
    // The surviving T, or null before the first one is created.
    static T* Instance() {
        T* remembered = _instance.Get();
        return remembered != nullptr && !remembered->IsDestroyed() &&
                       !remembered->GetGameObject().IsDestroyed()
                   ? remembered
                   : nullptr;
    }

    // A subclass that overrides this calls it first, and skips its own set-up unless IsTheInstance().
    void OnCreate() override {
        ForgetWithEveryWorld<HalvornSingleton_DontDestroyOnLoad<T>>(_instance);
        if (Instance() != nullptr) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        _instance = Handle<T>();
        GetWorld().MarkPersistent(GetGameObject());
    }

protected:
    bool IsTheInstance() const { return Instance() == this; }

private:
    inline static Ref<T> _instance;
};

}  // namespace halvorn
