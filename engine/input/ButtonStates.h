#pragma once

#include <array>
#include <cstddef>

namespace halvorn {

// On/off inputs (keys, pointer buttons, pad buttons) as the platform reports them and as the frame sees
// them. The platform may report several changes between two samples; none of them is lost: a press
// that is released before the next sample still shows down for one frame, and a release followed by a
// new press shows up for one frame and then down again. Indices are checked by the owner.
template <size_t N>
class ButtonStates {
public:
    void Set(size_t index, bool down) {
        if (down && !_raw[index]) {
            _raw[index] = true;
            _pressPending[index] = true;
        } else if (!down && _raw[index]) {
            _raw[index] = false;
            _releasePending[index] = true;
        }
    }

    // A press and release together, as a script or an injected click gives it. A button that is held
    // stays held.
    void Tap(size_t index) {
        if (!_raw[index]) _pressPending[index] = true;
    }

    void ReleaseAll() {
        for (size_t i = 0; i < N; ++i) Set(i, false);
    }

    void Sample() {
        _previous = _current;
        for (size_t i = 0; i < N; ++i) {
            if (!_previous[i]) {
                _current[i] = _raw[i] || _pressPending[i];
                _pressPending[i] = false;
                _releasePending[i] = false;
            } else if (_releasePending[i] || !_raw[i]) {
                // A press that came after this release waits for the next sample.
                _current[i] = false;
                _releasePending[i] = false;
            }
        }
    }

    bool Held(size_t index) const { return _current[index]; }
    bool WasHeld(size_t index) const { return _previous[index]; }
    bool WentDown(size_t index) const { return _current[index] && !_previous[index]; }
    bool WentUp(size_t index) const { return !_current[index] && _previous[index]; }

private:
    std::array<bool, N> _raw{};
    std::array<bool, N> _pressPending{};
    std::array<bool, N> _releasePending{};
    std::array<bool, N> _current{};
    std::array<bool, N> _previous{};
};

}  // namespace halvorn
