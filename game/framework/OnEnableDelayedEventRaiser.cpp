#include "game/framework/OnEnableDelayedEventRaiser.h"

#include "engine/scene/World.h"
#include "game/framework/DelayedResponse.h"

namespace halvorn {

void OnEnableDelayedEventRaiser::OnEnable() {
    FireResponseListAfter(GetWorld(), Delay, DelayedEvent);
}

}  // namespace halvorn
