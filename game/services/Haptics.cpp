/*
 * Plays a haptic when the player's switch and the remote flag, both looked up at each Trigger,
 * allow it.
 */
#include "game/services/Haptics.h"

#include "game/framework/WorldState.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

Haptics& Haptics::Of(World& world) {
    return StateOf<Haptics>(world);
}

void Haptics::Trigger(HapticTypes kind) {
    if (!_isEnabled || !RemoteManager::Of(*_world).IsHapticsActive) return;
    Haptic::Get().Play(kind);
}

}  // namespace halvorn
