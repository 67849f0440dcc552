/*
 * Compiles a controller's lists into flat arrays in which names have become indices, collecting a
 * problem for each entry that breaks a rule. Build runs in a fixed order: parameters, states with
 * their events, transitions with their conditions, then the default state, since each step looks
 * up names stored by the earlier ones. States and transitions refer to their events, transitions
 * and conditions by a first index and a count, so each such group must lie in one unbroken run.
 * The builder works directly on the graph's private arrays, and Build hands the finished graph
 * back by value.
 */
#include "engine/anim/AnimatorGraph.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/anim/AnimatorParameterId.h"
#include "engine/core/Format.h"

namespace halvorn {

namespace {

// Builds the path that a problem reports: At("Transitions", 2, "To") gives "Transitions[2].To",
// and without a field it stops after the bracket.
std::string At(std::string_view list, size_t index, std::string_view field = {}) {
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    if (!field.empty()) path += "." + std::string(field);
    return path;
}

// The cases follow the order of the alternatives in OperationArgument. Fits compares these words
// with OperationInfo::ParameterType, so their spelling matters beyond the messages.
std::string_view KindOf(const OperationArgument& argument) {
    switch (argument.index()) {
        case 0:
            return "bool";
        case 1:
            return "int";
        case 2:
            return "float";
        default:
            return "string";
    }
}

bool IsBoolType(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// The bound is 2 to the power of 31, which keeps a later cast to int32_t in range. NaN fails the
// first test because it equals nothing, and infinity fails the second.
bool IsWhole(float value) {
    return std::nearbyint(value) == value && std::fabs(value) < 2147483648.0f;
}

// Whether an event with this argument (or none) can call the operation.
bool Fits(const OperationInfo& operation, const std::optional<OperationArgument>& argument) {
    // An int argument also fits a float parameter, because content written as 2 is read as an int.
    // The reverse does not hold: 2.5 never fits an int parameter.
    if (!argument) return !operation.HasParameter();
    if (!operation.HasParameter()) return false;
    std::string_view kind = KindOf(*argument);
    return operation.ParameterType == kind || (kind == "int" && operation.ParameterType == "float");
}

}  // namespace

// Fills a graph from a controller's lists. States and parameters come first, so that transitions can
// name them; an entry with a problem is left out, except states, which are kept with default numbers
// so that the transitions to them still resolve.
class AnimatorGraphBuilder {
public:
    AnimatorGraphBuilder(AnimatorGraph& graph, const AnimatorController& controller,
                         const TypeRegistry* registry, std::vector<AnimatorProblem>& problems)
        : _graph(graph), _controller(controller), _registry(registry), _problems(problems) {}

    // Fills the graph in dependency order; moving a step ahead of the one it looks names up in
    // would turn valid names into reported problems.
    void Build() {
        _graph._registry = _registry;
        _graph._source = _controller.Path();
        for (size_t i = 0; i < _controller.Parameters.size(); ++i) AddParameter(i);
        if (_controller.States.empty()) Problem("States", "a controller needs at least one state");
        for (size_t i = 0; i < _controller.States.size(); ++i) AddState(i);
        // Numbered only now, because AddState sorts each state's events after adding them. Every
        // Index therefore equals the event's final position in _events.
        for (uint32_t i = 0; i < _graph._events.size(); ++i) _graph._events[i].Index = i;

        // Content may list transitions in any order, so they are first gathered per state and then
        // appended state by state. With transitions A, B and C leaving states 0, 1 and 0, the flat
        // list becomes A, C, B: state 0 gets first 0 and count 2, state 1 gets first 2 and count
        // 1.
        std::vector<std::vector<AnimatorGraph::Transition>> byState(_graph._states.size());
        for (size_t i = 0; i < _controller.Transitions.size(); ++i) AddTransition(i, byState);
        for (size_t s = 0; s < _graph._states.size(); ++s) {
            _graph._states[s].FirstTransition = static_cast<uint32_t>(_graph._transitions.size());
            _graph._states[s].TransitionCount = static_cast<uint32_t>(byState[s].size());
            _graph._transitions.insert(_graph._transitions.end(), byState[s].begin(), byState[s].end());
        }

        // The first state is the fallback, also when DefaultState names an unknown one. With no
        // states at all the index stays NONE.
        if (!_graph._states.empty()) _graph._defaultState = 0;
        if (!_controller.DefaultState.empty()) {
            const int32_t named = ResolveState(_controller.DefaultState, "DefaultState");
            if (named != AnimatorGraph::NONE) _graph._defaultState = named;
        }
    }

private:
    // Returns nothing, so that void methods can report and leave in one return statement.
    void Problem(std::string field, std::string message) {
        _problems.push_back(AnimatorProblem{std::move(field), std::move(message)});
    }

    // Adds the parameter only if its name, id and default all pass. One that is left out also
    // makes the conditions naming it fail as unknown.
    void AddParameter(size_t index) {
        const AnimatorParameter& source = _controller.Parameters[index];
        const std::string field = At("Parameters", index, "Name");
        if (source.Name.empty()) return Problem(field, "a parameter needs a name");
        const int32_t id = AnimatorParameterId(source.Name);
        // Parameters are looked up by id, so ids must be unique in the graph. A clash is either
        // the same name listed twice or two different names that yield the same id, and the
        // message tells which.
        const int32_t clash = _graph.FindParameter(id);
        if (clash != AnimatorGraph::NONE) {
            const std::string& other = _graph._parameters[clash].Name;
            return Problem(field, other == source.Name ? "the parameter '" + source.Name + "' is listed twice"
                                                       : "'" + source.Name + "' has the same id as '" +
                                                             other + "'; rename one");
        }
        AnimatorGraph::Parameter parameter;
        parameter.Name = source.Name;
        parameter.Id = id;
        parameter.Type = source.Type;
        if (source.Default && !ReadDefault(*source.Default, parameter))
            return Problem(At("Parameters", index, "Default"),
                           IsBoolType(source.Type) ? "a bool or trigger starts as true or false"
                           : source.Type == AnimatorParameterType::Int ? "an int starts at a whole number"
                                                                       : "a float starts at a number");
        _graph._parameters.push_back(std::move(parameter));
    }

    // Stores the default in the member that suits the type and returns false when the value's kind
    // does not match. Bools and triggers use DefaultInt as 0 or 1. An int takes only a whole
    // number, while a float takes either kind, so 3 becomes 3.0.
    static bool ReadDefault(const OperationArgument& value, AnimatorGraph::Parameter& parameter) {
        if (IsBoolType(parameter.Type)) {
            const bool* flag = std::get_if<bool>(&value);
            if (flag) parameter.DefaultInt = *flag ? 1 : 0;
            return flag != nullptr;
        }
        const int32_t* whole = std::get_if<int32_t>(&value);
        if (parameter.Type == AnimatorParameterType::Int) {
            if (whole) parameter.DefaultInt = *whole;
            return whole != nullptr;
        }
        const float* number = std::get_if<float>(&value);
        if (whole) parameter.DefaultFloat = static_cast<float>(*whole);
        if (number) parameter.DefaultFloat = *number;
        return whole != nullptr || number != nullptr;
    }

    // Adds exactly one graph state per content state, whatever problems it has, so a state's index
    // is the same in both lists. A repeated name is reported, and lookups by that name find the
    // first state that has it.
    void AddState(size_t index) {
        const AnimatorState& source = _controller.States[index];
        AnimatorGraph::State state;
        state.Name = source.Name;
        if (source.Name.empty()) Problem(At("States", index, "Name"), "a state needs a name");
        if (!source.Name.empty() && _graph.FindState(source.Name) != AnimatorGraph::NONE)
            Problem(At("States", index, "Name"), "the state '" + source.Name + "' is listed twice");
        // Phrased as the valid case so that NaN, which fails every comparison, lands in the
        // problem branch. The state then keeps the default length of 1 second, and its events are
        // checked against that.
        if (source.Length > 0.0f) {
            state.Length = source.Length;
        } else {
            Problem(At("States", index, "Length"),
                    "a clip lasts longer than 0 seconds, got " + FormatGeneral(source.Length));
        }
        // A speed of 0 is allowed, unlike a length of 0.
        if (source.Speed >= 0.0f) {
            state.Speed = source.Speed;
        } else {
            Problem(At("States", index, "Speed"),
                    "a state's speed is 0 or more, got " + FormatGeneral(source.Speed));
        }
        state.Loop = source.Loop;
        // The events of this state are appended from here on, and no other state adds any until it
        // is finished, so they form the tail of the list.
        state.FirstEvent = static_cast<uint32_t>(_graph._events.size());
        for (size_t e = 0; e < source.Events.size(); ++e)
            AddEvent(source.Events[e], state.Length, At("States", index) + "." + At("Events", e));
        state.EventCount = static_cast<uint32_t>(_graph._events.size()) - state.FirstEvent;
        // Sorts only this state's tail, leaving earlier states' runs untouched. The sort is
        // stable, so events at the same time keep their content order.
        std::stable_sort(
            _graph._events.begin() + state.FirstEvent, _graph._events.end(),
            [](const AnimatorGraph::Event& a, const AnimatorGraph::Event& b) { return a.Time < b.Time; });
        _graph._states.push_back(std::move(state));
    }

    // Appends the event if its time, operation and argument pass, and stops at the first of them
    // that does not. Both ends of the clip count as inside: with a length of 2, times 0 and 2 are
    // accepted and 2.1 is reported.
    void AddEvent(const AnimatorEvent& source, double length, const std::string& field) {
        if (source.Time < 0.0f || source.Time > length)
            return Problem(field + ".Time", "an event's time is within its clip (0 to " +
                                                FormatGeneral(length) + " s), got " +
                                                FormatGeneral(source.Time));
        if (source.Operation.empty())
            return Problem(field + ".Operation", "an event names the operation it calls");
        if (_registry != nullptr && !CheckOperation(source, field)) return;
        AnimatorGraph::Event event;
        event.Time = source.Time;
        event.Operation = source.Operation;
        event.Argument = source.Argument;
        _graph._events.push_back(std::move(event));
    }

    // Which object a controller animates is known only at run time, so an event must fit at least one
    // component type that offers its operation.
    bool CheckOperation(const AnimatorEvent& event, const std::string& field) {
        // Remembers the last operation found under this name that did not fit, so the message can
        // tell an unknown name from a wrong argument.
        const OperationInfo* named = nullptr;
        for (const TypeInfo* type : _registry->Types()) {
            if (type->Kind() != TypeKind::Component) continue;
            const OperationInfo* operation = type->FindOperation(event.Operation);
            if (operation == nullptr) continue;
            if (Fits(*operation, event.Argument)) return true;
            named = operation;
        }
        if (named == nullptr) {
            Problem(field + ".Operation", "no component type has an operation '" + event.Operation + "'");
        } else if (!event.Argument) {
            // An event without an argument fits any operation that has no parameter, so the one
            // remembered here must have one and its type can be named.
            Problem(field + ".Argument",
                    "'" + event.Operation + "' needs an argument (" + named->ParameterType + ")");
        } else {
            Problem(field + ".Argument", "'" + event.Operation + "' takes " +
                                             (named->HasParameter() ? "a " + named->ParameterType : "no") +
                                             " argument, not a " + std::string(KindOf(*event.Argument)));
        }
        return false;
    }

    // Returns the state's index, or reports the name under the given field and returns NONE. The
    // message lists the known states, so it needs every state to have been added already.
    int32_t ResolveState(const std::string& name, std::string field) {
        const int32_t found = _graph.FindState(name);
        if (found != AnimatorGraph::NONE) return found;
        std::string known;
        for (const AnimatorGraph::State& state : _graph._states)
            known += (known.empty() ? "" : ", ") + state.Name;
        Problem(std::move(field), "unknown state '" + name +
                                      "' (states: " + (known.empty() ? std::string("none") : known) + ")");
        return AnimatorGraph::NONE;
    }

    // Runs its checks even after one has failed, so that a single pass reports all the problems of
    // a transition. Only a fully valid one is stored, either with its From state or in the
    // any-state list.
    void AddTransition(size_t index, std::vector<std::vector<AnimatorGraph::Transition>>& byState) {
        const AnimatorTransition& source = _controller.Transitions[index];
        const bool fromAny = source.From == AnimatorTransition::ANY_STATE;
        bool valid = true;
        int32_t from = AnimatorGraph::NONE;
        if (!fromAny) {
            from = ResolveState(source.From, At("Transitions", index, "From"));
            valid = from != AnimatorGraph::NONE;
        }
        AnimatorGraph::Transition transition;
        transition.To = ResolveState(source.To, At("Transitions", index, "To"));
        valid = valid && transition.To != AnimatorGraph::NONE;
        if (fromAny && source.HasExitTime()) {
            Problem(At("Transitions", index, "ExitTime"),
                    "a transition from any state has no clip of its own to exit");
            valid = false;
        }
        if (!source.HasExitTime() && source.Conditions.empty()) {
            Problem(At("Transitions", index, "Conditions"),
                    "a transition needs a condition or an exit time, or it is taken on every frame");
            valid = false;
        }
        // Conditions go straight into the shared list while they are being checked; this start
        // marks the run and is also the point to roll back to.
        transition.FirstCondition = static_cast<uint32_t>(_graph._conditions.size());
        // AddCondition stands to the left of && so that it still runs, and reports, when the
        // transition is already invalid.
        for (size_t c = 0; c < source.Conditions.size(); ++c)
            valid =
                AddCondition(source.Conditions[c], At("Transitions", index) + "." + At("Conditions", c)) &&
                valid;
        transition.ConditionCount =
            static_cast<uint32_t>(_graph._conditions.size()) - transition.FirstCondition;
        // Drops the conditions that did pass, which would otherwise stay in the list with no
        // transition owning them.
        if (!valid) {
            _graph._conditions.resize(transition.FirstCondition);
            return;
        }
        // A transition from any state with an exit time was rejected above, so from is a real
        // index here.
        if (source.HasExitTime()) {
            transition.ExitTime = source.ExitTime;
            // On a looping clip, an exit time of 0.75 recurs in every loop. One of 1 or more, such
            // as 2.5, does not, and neither does any exit time on a clip that plays once.
            transition.ExitEveryLoop = _graph._states[from].Loop && source.ExitTime < 1.0f;
        }
        if (fromAny) {
            _graph._anyState.push_back(transition);
        } else {
            byState[from].push_back(transition);
        }
    }

    // Appends the condition with its parameter as an index, or reports the first problem and
    // returns false. The caller relies on a failed call leaving the list unchanged.
    bool AddCondition(const AnimatorCondition& source, const std::string& field) {
        const int32_t parameter = _graph.FindParameter(AnimatorParameterId(source.Parameter));
        // The lookup goes by id, and an unlisted name can share its id with a listed parameter, so
        // the name is compared as well.
        if (parameter == AnimatorGraph::NONE || _graph._parameters[parameter].Name != source.Parameter) {
            Problem(field + ".Parameter", "unknown parameter '" + source.Parameter + "'");
            return false;
        }
        const AnimatorParameterType type = _graph._parameters[parameter].Type;
        const AnimatorConditionMode mode = source.Mode;
        const bool byTruth = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        std::string_view wrong;
        // Triggers allow only If, bools allow If and IfNot, and ints and floats allow only the
        // four comparisons. An empty text afterwards means that the mode suits the type.
        if (type == AnimatorParameterType::Trigger && mode != AnimatorConditionMode::If) {
            wrong = "a trigger is tested with If (set)";
        } else if (type == AnimatorParameterType::Bool && !byTruth) {
            wrong = "a bool is tested with If or IfNot";
        } else if (!IsBoolType(type) && byTruth) {
            wrong = "a number is tested with Greater, Less, Equals or NotEquals";
        }
        if (!wrong.empty()) {
            Problem(field + ".Mode", "'" + source.Parameter + "': " + std::string(wrong));
            return false;
        }
        // A threshold of 0.5 on an int is reported rather than rounded. Passing this test also
        // keeps the cast to WholeThreshold below exact and in range.
        if (type == AnimatorParameterType::Int && !IsWhole(source.Threshold)) {
            Problem(field + ".Threshold",
                    "an int is compared with a whole number, got " + FormatGeneral(source.Threshold));
            return false;
        }
        AnimatorGraph::Condition condition;
        condition.Parameter = parameter;
        condition.Mode = mode;
        condition.Threshold = source.Threshold;
        if (type == AnimatorParameterType::Int)
            condition.WholeThreshold = static_cast<int32_t>(source.Threshold);
        _graph._conditions.push_back(condition);
        return true;
    }

    // Apart from the registry pointer these are references to the caller's objects, so a builder
    // must not outlive the call that made it.
    AnimatorGraph& _graph;
    const AnimatorController& _controller;
    const TypeRegistry* _registry;
    std::vector<AnimatorProblem>& _problems;
};

// The builder is a temporary that is gone before the graph is returned, so nothing keeps a
// reference to the local.
AnimatorGraph AnimatorGraph::Build(const AnimatorController& controller, const TypeRegistry* registry,
                                   std::vector<AnimatorProblem>& problems) {
    AnimatorGraph graph;
    AnimatorGraphBuilder(graph, controller, registry, problems).Build();
    return graph;
}

// A linear search that returns the position in _parameters, or NONE. AddParameter uses it to keep
// ids unique, so at most one entry can match.
int32_t AnimatorGraph::FindParameter(int32_t id) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Id == id) return static_cast<int32_t>(i);
    }
    return NONE;
}

// Returns the first state with this name, which settles what a duplicate name refers to, or NONE.
// The comparison is exact, including case.
int32_t AnimatorGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Name == name) return static_cast<int32_t>(i);
    }
    return NONE;
}

}  // namespace halvorn
