#include "game/framework/DelayedFunctions.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/framework/DelayedResponse.h"

namespace halvorn {

void DelayedFunctions::Event() {
    FireResponseListAfter(GetWorld(), Delay, DelayedEvent);
}

void DelayedFunctions::Reflect(TypeBuilder<DelayedFunctions>& builder) {
    builder.Field("DelayedEvent", &DelayedFunctions::DelayedEvent)
        .Field("Delay", &DelayedFunctions::Delay)
        .Operation("Event", &DelayedFunctions::Event);
}

}  // namespace halvorn
