#pragma once

#include "engine/scene/WorldModule.h"
#include "game/framework/ICheatSwitch.h"

namespace halvorn {

class World;

// The developers' cheat switch of one world (`CheatSwitch::Of(world)`): off unless a developer turns it
// on for a run (a command-line option of a development build, or a test). No remote value, saved value or
// touch may reach it, so a player can never turn it on, and the store build compiles it out altogether:
// there it is always off.
class CheatSwitch : public WorldModule, public ICheatSwitch {
public:
    static CheatSwitch& Of(World& world);

#if defined(HALVORN_DEV_FEATURES) && HALVORN_DEV_FEATURES
    bool IsCheatsActive() const override {
        return _isCheatsActive;
    }
    void SetCheatsActive(bool active) {
        _isCheatsActive = active;
    }

private:
    bool _isCheatsActive = false;
#else
    bool IsCheatsActive() const override {
        return false;
    }
#endif
};

}  // namespace halvorn
