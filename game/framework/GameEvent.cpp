#include "game/framework/GameEvent.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/GameEventListener.h"

namespace halvorn {

void GameEvent::Raise() {
    // Answers routinely disable listeners of this same event (a panel closing itself and its
    // neighbours), which shrinks the list under the walk. So the walk goes over the registrations as
    // they stood when the raise began: nobody is skipped or answers twice, a registration removed
    // meanwhile no longer answers, and one added meanwhile waits for the next raise.
    const std::vector<std::shared_ptr<Registration>> walk = _listeners;
    for (size_t i = walk.size(); i-- > 0;) {
        const Registration& registration = *walk[i];
        if (registration.Removed) continue;
        if (GameEventListener* listener = registration.Handle.Get()) listener->OnEventRaised();
    }
    OnEventRaised.Invoke();
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    if (listener == nullptr) return;
    auto registration = std::make_shared<Registration>();
    registration->Listener = listener;
    registration->Handle = listener->Handle<GameEventListener>();
    _listeners.push_back(std::move(registration));
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto found = std::find_if(_listeners.begin(), _listeners.end(), [listener](const auto& registration) {
        return registration->Listener == listener;
    });
    if (found == _listeners.end()) return;
    (*found)->Removed = true;
    _listeners.erase(found);
}

void GameEvent::Reflect(TypeBuilder<GameEvent>& builder) {
    builder.Operation("Raise", &GameEvent::Raise);
}

}  // namespace halvorn
