/*
 * Passes the player's enter and exit on as a Raise of the matching game event. Each event is
 * optional: while one is unset, that side does nothing.
 */
#include "game/economy/unlock/GameEventTriggerArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

void GameEventTriggerArea::OnPlayerEnter(PlayerCollider&) {
    if (EnterEvent != nullptr) EnterEvent->Raise();
}

void GameEventTriggerArea::OnPlayerExit(PlayerCollider&) {
    if (ExitEvent != nullptr) ExitEvent->Raise();
}

void GameEventTriggerArea::Reflect(TypeBuilder<GameEventTriggerArea>& builder) {
    builder.Field("EnterEvent", &GameEventTriggerArea::EnterEvent)
        .Field("ExitEvent", &GameEventTriggerArea::ExitEvent);
}

}  // namespace halvorn
