#pragma once

#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEventListener;

// Something that can happen in the game (an area unlocked, the boss died), as a shared asset: raisers
// and listeners only know the asset, never each other.
class GameEvent : public DataAsset {
public:
    // Code subscribers; they run after every listener has answered.
    Event<> OnEventRaised;

    static void Reflect(TypeBuilder<GameEvent>& builder);
    // Listeners answer last registered first, then the code subscribers run.
    void Raise();
    // Registering twice answers twice, as subscribing twice runs twice everywhere else.
    void RegisterListener(GameEventListener* listener);
    // Removes the first registration of this listener, if any.
    void UnregisterListener(GameEventListener* listener);

    size_t ListenerCount() const { return _listeners.size(); }

private:
    // Boxed and flagged, so that a raise can tell that a registration went away while it was walking.
    struct Registration {
        GameEventListener* Listener = nullptr;
        Ref<GameEventListener> Handle;
        bool Removed = false;
    };

    std::vector<std::shared_ptr<Registration>> _listeners;
};

}  // namespace halvorn
