#include "game/services/Haptics.h"

#include "game/services/RemoteManager.h"

namespace halvorn {

void Haptics::Trigger(HapticTypes kind) {
    if (!_isEnabled || !RemoteManager::IsHapticsActive) return;
    Haptic::Get().Play(kind);
}

}  // namespace halvorn
