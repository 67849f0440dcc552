#include "game/framework/DelayedFunctions.h"

#include "engine/scene/World.h"
#include "game/framework/DelayedResponse.h"

namespace halvorn {

void DelayedFunctions::Event() {
    FireResponseListAfter(GetWorld(), Delay, DelayedEvent);
}

}  // namespace halvorn
