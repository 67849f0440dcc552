#pragma once

#include "game/economy/unlock/TriggerArea.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;

// Tells the rest of the game, through two game events, that the player stepped on or off this square.
class GameEventTriggerArea : public TriggerArea {
public:
    GameEvent* EnterEvent = nullptr;
    GameEvent* ExitEvent = nullptr;

    static void Reflect(TypeBuilder<GameEventTriggerArea>& builder);

protected:
    void OnPlayerEnter(PlayerCollider& player) override;
    void OnPlayerExit(PlayerCollider& player) override;
};

}  // namespace halvorn
