#pragma once

#include "engine/scene/WorldModule.h"
#include "engine/services/HapticDevice.h"

namespace halvorn {

class World;

// The game's one way to vibrate, one per world (`Haptics::Of(world)`). The switch is the player's
// setting (the haptics settings row sets it from the saved choice); while it is off, or while the remote
// configuration turns haptics off, nothing plays. Every world starts with the switch on.
class Haptics : public WorldModule {
public:
    explicit Haptics(World& world) : _world(&world) {}

    static Haptics& Of(World& world);

    void Trigger(HapticTypes kind);
    bool IsEnabled() const { return _isEnabled; }
    void ToggleHaptics() { _isEnabled = !_isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }

private:
    World* _world;
    bool _isEnabled = true;
};

}  // namespace halvorn
