/*
 * Fills one animator's parameter values and tests a graph's transitions against them. Reset sizes
 * the values to the graph's parameter list, and from then on a parameter's index in that graph is
 * its index here, so Hold and Consume need the graph last given to Reset. Hold only reads; Consume
 * writes, and belongs to the moment a transition is taken.
 */
#include "engine/anim/AnimatorParameters.h"

namespace halvorn {

void AnimatorParameters::Reset(const AnimatorGraph& graph, const AnimatorParameters* previous,
                               const AnimatorGraph* previousGraph) {
    // Built aside and moved in at the end, so previous may be this very object: its old values are
    // intact while they are copied.
    std::vector<Value> values(graph.Parameters().size());
    for (size_t i = 0; i < values.size(); ++i) {
        const AnimatorGraph::Parameter& parameter = graph.Parameters()[i];
        values[i] = Value{parameter.DefaultInt, parameter.DefaultFloat};
        if (previous == nullptr || previousGraph == nullptr || previous->_values.empty()) continue;
        // Indices differ between graphs, so parameters are matched by id. A parameter whose type
        // changed keeps the new default.
        const int32_t old = previousGraph->FindParameter(parameter.Id);
        if (old != AnimatorGraph::NONE && previousGraph->Parameters()[old].Type == parameter.Type)
            values[i] = previous->_values[old];
    }
    _values = std::move(values);
}

// A transition without conditions holds, as the loop finds nothing to fail.
bool AnimatorParameters::Hold(const AnimatorGraph& graph, const AnimatorGraph::Transition& transition) const {
    const AnimatorGraph::Condition* conditions = graph.Conditions().data() + transition.FirstCondition;
    for (uint32_t i = 0; i < transition.ConditionCount; ++i) {
        const AnimatorGraph::Condition& condition = conditions[i];
        const Value& value = _values[condition.Parameter];
        // Types other than Float compare as integers: with a value of 3 and a WholeThreshold of 3,
        // Greater fails and Equals holds.
        const bool whole = graph.Parameters()[condition.Parameter].Type != AnimatorParameterType::Float;
        bool holds = false;
        switch (condition.Mode) {
            case AnimatorConditionMode::If:
                holds = value.Int != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value.Int == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = whole ? value.Int > condition.WholeThreshold : value.Float > condition.Threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = whole ? value.Int < condition.WholeThreshold : value.Float < condition.Threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = whole ? value.Int == condition.WholeThreshold : value.Float == condition.Threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                holds = whole ? value.Int != condition.WholeThreshold : value.Float != condition.Threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void AnimatorParameters::Consume(const AnimatorGraph& graph, const AnimatorGraph::Transition& transition) {
    const AnimatorGraph::Condition* conditions = graph.Conditions().data() + transition.FirstCondition;
    for (uint32_t i = 0; i < transition.ConditionCount; ++i) {
        const int32_t parameter = conditions[i].Parameter;
        if (graph.Parameters()[parameter].Type == AnimatorParameterType::Trigger) _values[parameter].Int = 0;
    }
}

}  // namespace halvorn
