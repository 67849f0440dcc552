#pragma once

#include <cstdint>

#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/AnimatorParameters.h"

namespace halvorn {

// Where one animator is in its graph: the state and the seconds of its clip played since it was
// entered (beyond the clip's length for a clip that holds its last pose or loops). It only counts time;
// nothing here knows about frames, so the same seconds fire the same events at the same clip times
// however they are cut into frames.
class AnimatorPlayback {
public:
    // A change of state at zero time in a cycle (A to B to A on conditions that all hold) would run
    // for ever; past this many transitions in one advance the rest of the advance is dropped.
    static constexpr int MAX_TRANSITIONS_PER_ADVANCE = 8;

    class Listener {
    public:
        // False when the receivers changed the animator (disabled or destroyed it, swapped its
        // controller): the advance stops without touching it again.
        virtual bool Fire(const AnimatorGraph::Event& event) = 0;

    protected:
        ~Listener() = default;
    };

    enum class Outcome { Done, Stopped, TooManyTransitions };

    // Starts the state at clip time 0; its events at time 0 fire with the first advance.
    void Enter(const AnimatorGraph& graph, int32_t state);
    void Clear() { _state = AnimatorGraph::NONE; }

    // `seconds` of animator time (after the animator's own speed). Transitions whose conditions hold
    // are taken first (from any state, then from this one, in content order); then the clip plays,
    // firing every event whose time it passes, in time order and on every loop, until the time is used
    // up or an exit time is reached where the conditions hold, which moves to the next state with the
    // time that is left.
    Outcome Advance(const AnimatorGraph& graph, AnimatorParameters& parameters, double seconds,
                    Listener& listener);

    int32_t State() const { return _state; }
    double Time() const { return _time; }
    // Clip lengths played: 2.5 is the middle of the third loop.
    double NormalizedTime() const { return _state == AnimatorGraph::NONE ? 0.0 : _time / _length; }

private:
    const AnimatorGraph::Transition* FindImmediate(const AnimatorGraph& graph,
                                                   const AnimatorParameters& parameters) const;
    // The first clip time after now at which the transition's exit time comes round.
    double NextExit(const AnimatorGraph::Transition& transition) const;
    bool FireEvents(const AnimatorGraph& graph, const AnimatorGraph::State& state, double to,
                    Listener& listener);
    void Take(const AnimatorGraph& graph, AnimatorParameters& parameters,
              const AnimatorGraph::Transition& transition);

    int32_t _state = AnimatorGraph::NONE;
    double _time = 0.0;
    double _length = 1.0;
    bool _atEntry = false;  // clip time 0 itself has not been played yet
};

}  // namespace halvorn
