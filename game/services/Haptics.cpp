#include "game/services/Haptics.h"

#include "engine/scene/World.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

namespace {

// A world must not inherit the switch an earlier one left off.
[[maybe_unused]] const bool SWITCH_RESET_REGISTERED = [] {
    World::RegisterClassStateReset([] { Haptics::SetEnabled(true); });
    return true;
}();

}  // namespace

void Haptics::Trigger(HapticTypes kind) {
    if (!_isEnabled || !RemoteManager::IsHapticsActive) return;
    Haptic::Get().Play(kind);
}

}  // namespace halvorn
