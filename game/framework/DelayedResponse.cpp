#include "game/framework/DelayedResponse.h"

#include <memory>

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void FireResponseListAfter(World& world, float seconds, const ResponseList& responses) {
    auto copy = std::make_shared<const ResponseList>(responses);
    world.Tweens().DelayedCall(
        seconds, [copy] { copy->Invoke(); }, TweenClock::Real);
}

}  // namespace halvorn
