/*
 * Schedules the response list on each enable by handing the world, the delay and the list to
 * FireResponseListAfter, and keeps nothing that could later call the firing off.
 */
#include "game/framework/OnEnableDelayedEventRaiser.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/framework/DelayedResponse.h"

namespace halvorn {

void OnEnableDelayedEventRaiser::OnEnable() {
    FireResponseListAfter(GetWorld(), Delay, DelayedEvent);
}

void OnEnableDelayedEventRaiser::Reflect(TypeBuilder<OnEnableDelayedEventRaiser>& builder) {
    builder.Field("Delay", &OnEnableDelayedEventRaiser::Delay)
        .Field("DelayedEvent", &OnEnableDelayedEventRaiser::DelayedEvent);
}

}  // namespace halvorn
