#include "engine/anim/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

void AnimatorPlayback::Enter(const AnimatorGraph& graph, int32_t state) {
    _state = state;
    _time = 0.0;
    _length = state == AnimatorGraph::NONE ? 1.0 : graph.States()[state].Length;
    _atEntry = true;
}

AnimatorPlayback::Outcome AnimatorPlayback::Advance(const AnimatorGraph& graph,
                                                    AnimatorParameters& parameters, double seconds,
                                                    Listener& listener) {
    int transitions = 0;
    double left = seconds;
    while (_state != AnimatorGraph::NONE) {
        if (const AnimatorGraph::Transition* now = FindImmediate(graph, parameters)) {
            if (++transitions > MAX_TRANSITIONS_PER_ADVANCE) return Outcome::TooManyTransitions;
            Take(graph, parameters, *now);
            continue;
        }
        const AnimatorGraph::State& state = graph.States()[_state];
        if (left <= 0.0 || state.Speed <= 0.0) return Outcome::Done;

        double end = _time + left * state.Speed;
        const AnimatorGraph::Transition* exit = nullptr;
        const AnimatorGraph::Transition* own = graph.TransitionsOf(state);
        for (uint32_t i = 0; i < state.TransitionCount; ++i) {
            if (own[i].ExitTime < 0.0) continue;
            const double at = NextExit(own[i]);
            if (at <= _time) continue;  // passed already: it waits for its conditions in FindImmediate
            if (exit != nullptr ? at >= end : at > end) continue;  // the earlier one, or the first listed
            if (parameters.Hold(graph, own[i])) {
                exit = &own[i];
                end = at;
            }
        }
        const double start = _time;
        if (!FireEvents(graph, state, end, listener)) return Outcome::Stopped;
        left = exit != nullptr ? std::max(0.0, left - (end - start) / state.Speed) : 0.0;
        _time = end;
        _atEntry = false;
        if (exit == nullptr) return Outcome::Done;
        if (++transitions > MAX_TRANSITIONS_PER_ADVANCE) return Outcome::TooManyTransitions;
        Take(graph, parameters, *exit);
    }
    return Outcome::Done;
}

const AnimatorGraph::Transition* AnimatorPlayback::FindImmediate(const AnimatorGraph& graph,
                                                                 const AnimatorParameters& parameters) const {
    for (const AnimatorGraph::Transition& transition : graph.AnyStateTransitions()) {
        if (transition.To != _state && parameters.Hold(graph, transition)) return &transition;
    }
    const AnimatorGraph::State& state = graph.States()[_state];
    const AnimatorGraph::Transition* own = graph.TransitionsOf(state);
    for (uint32_t i = 0; i < state.TransitionCount; ++i) {
        // An exit time that comes round once stays passed: such a transition waits for its conditions.
        const bool ready =
            own[i].ExitTime < 0.0 || (!own[i].ExitEveryLoop && _time >= own[i].ExitTime * _length);
        if (ready && parameters.Hold(graph, own[i])) return &own[i];
    }
    return nullptr;
}

double AnimatorPlayback::NextExit(const AnimatorGraph::Transition& transition) const {
    if (!transition.ExitEveryLoop) return transition.ExitTime * _length;
    double at = (std::floor(_time / _length - transition.ExitTime) + 1.0 + transition.ExitTime) * _length;
    if (at <= _time) at += _length;  // rounding put it on the moment that has just been played
    return at;
}

bool AnimatorPlayback::FireEvents(const AnimatorGraph& graph, const AnimatorGraph::State& state, double to,
                                  Listener& listener) {
    const AnimatorGraph::Event* events = graph.EventsOf(state);
    const double from = _time;
    const bool fromEntry = _atEntry;
    // Each event's moment is computed the same way in every advance, so a moment on the boundary
    // between two advances falls into exactly one of them.
    auto due = [&](double at) { return (at > from || (fromEntry && at >= from)) && at <= to; };
    // The clip stands at the event's moment while it is received, so an advance stopped by a receiver
    // goes on from there later instead of firing the event again.
    auto fire = [&](double at, const AnimatorGraph::Event& event) {
        _time = at;
        _atEntry = false;
        return listener.Fire(event);
    };
    if (!state.Loop) {
        for (uint32_t i = 0; i < state.EventCount; ++i) {
            if (due(events[i].Time) && !fire(events[i].Time, events[i])) return false;
        }
        return true;
    }
    const double first = std::max(0.0, std::floor(from / state.Length) - 1.0);
    const double last = std::floor(to / state.Length);
    for (double loop = first; loop <= last; loop += 1.0) {
        for (uint32_t i = 0; i < state.EventCount; ++i) {
            const double at = loop * state.Length + events[i].Time;
            if (due(at) && !fire(at, events[i])) return false;
        }
    }
    return true;
}

void AnimatorPlayback::Take(const AnimatorGraph& graph, AnimatorParameters& parameters,
                            const AnimatorGraph::Transition& transition) {
    parameters.Consume(graph, transition);
    Enter(graph, transition.To);
}

}  // namespace halvorn
