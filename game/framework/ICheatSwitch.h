#pragma once

#include "engine/scene/World.h"

namespace halvorn {

// What a service asks of the developers' cheat switch (the advert handler pays at once while the cheats
// are on), without knowing the developer tools: the switch is a module of the world that answers this.
class ICheatSwitch {
public:
    virtual ~ICheatSwitch() = default;

    virtual bool IsCheatsActive() const = 0;

    // Off in a world that has no cheat switch.
    static bool IsCheatsActiveIn(const World& world) {
        const ICheatSwitch* cheats = world.FindModule<ICheatSwitch>();
        return cheats != nullptr && cheats->IsCheatsActive();
    }
};

}  // namespace halvorn
