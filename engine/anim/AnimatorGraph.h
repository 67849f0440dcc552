#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace halvorn {

// A controller's content with every name resolved to an index, events in time order and conditions
// checked against their parameters' types: what animators play. Never changes once built, so that any
// number of animators share it.
class AnimatorGraph {
public:
    static constexpr int32_t NONE = -1;

    struct Parameter {
        std::string Name;
        int32_t Id = 0;
        AnimatorParameterType Type = AnimatorParameterType::Float;
        int32_t DefaultInt = 0;  // bools and triggers as 0 or 1
        float DefaultFloat = 0.0f;
    };
    struct Condition {
        int32_t Parameter = 0;
        AnimatorConditionMode Mode = AnimatorConditionMode::If;
        float Threshold = 0.0f;
        int32_t WholeThreshold = 0;
    };
    struct Transition {
        int32_t To = 0;
        double ExitTime = -1.0;  // a fraction of the clip; negative: none
        bool ExitEveryLoop = false;
        uint32_t FirstCondition = 0;
        uint32_t ConditionCount = 0;
    };
    struct Event {
        double Time = 0.0;
        uint32_t Index = 0;  // in the graph's event list, for what animators remember per event
        std::string Operation;
        std::optional<OperationArgument> Argument;
    };
    struct State {
        std::string Name;
        double Length = 1.0;
        double Speed = 1.0;
        bool Loop = false;
        uint32_t FirstTransition = 0;
        uint32_t TransitionCount = 0;
        uint32_t FirstEvent = 0;
        uint32_t EventCount = 0;
    };

    // Problems are added with the field they are in; the entries they concern are left out.
    static AnimatorGraph Build(const AnimatorController& controller, const TypeRegistry* registry,
                               std::vector<AnimatorProblem>& problems);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Condition>& Conditions() const { return _conditions; }
    const std::vector<Event>& Events() const { return _events; }
    // The transitions of a state, in content order.
    const Transition* TransitionsOf(const State& state) const {
        return _transitions.data() + state.FirstTransition;
    }
    // The transitions from any state, in content order; they never restart the state already playing.
    const std::vector<Transition>& AnyStateTransitions() const { return _anyState; }
    const Event* EventsOf(const State& state) const { return _events.data() + state.FirstEvent; }
    int32_t DefaultState() const { return _defaultState; }
    // The registry events are dispatched through, or null when the graph was built without one.
    const TypeRegistry* Registry() const { return _registry; }
    // The path of the controller it was built from, for log lines.
    const std::string& Source() const { return _source; }

    int32_t FindParameter(int32_t id) const;
    int32_t FindState(std::string_view name) const;

private:
    friend class AnimatorGraphBuilder;

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Transition> _anyState;
    std::vector<Condition> _conditions;
    std::vector<Event> _events;
    int32_t _defaultState = NONE;
    const TypeRegistry* _registry = nullptr;
    std::string _source;
};

}  // namespace halvorn
