#pragma once

namespace halvorn {

// The developers' cheat switch: off unless a developer turns it on for a run (a command-line option
// of a development build, or a test). No remote value, saved value or touch may reach it, so a player
// can never turn it on, and the store build compiles it out altogether: there it is always off.
class CheatSwitch {
public:
#if defined(HALVORN_DEV_FEATURES) && HALVORN_DEV_FEATURES
    static bool IsCheatsActive() {
        return _isCheatsActive;
    }
    static void SetCheatsActive(bool active) {
        _isCheatsActive = active;
    }

private:
    inline static bool _isCheatsActive = false;
#else
    static constexpr bool IsCheatsActive() {
        return false;
    }
#endif
};

}  // namespace halvorn
