#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimatorGraph.h"

namespace halvorn {

// One animator's parameter values, by the index of the parameter in its graph. Bools and triggers are
// 0 or 1; a trigger stays set until a transition that tests it is taken, or until it is reset.
class AnimatorParameters {
public:
    // The graph's defaults; then the values of `previous` for parameters of the same name and type,
    // so that swapping the controller keeps what the game has set.
    void Reset(const AnimatorGraph& graph, const AnimatorParameters* previous = nullptr,
               const AnimatorGraph* previousGraph = nullptr);
    void Clear() { _values.clear(); }

    int32_t Int(int32_t index) const { return _values[index].Int; }
    float Float(int32_t index) const { return _values[index].Float; }
    void SetInt(int32_t index, int32_t value) { _values[index].Int = value; }
    void SetFloat(int32_t index, float value) { _values[index].Float = value; }

    // Whether every condition of the transition holds now.
    bool Hold(const AnimatorGraph& graph, const AnimatorGraph::Transition& transition) const;
    // Resets the triggers the transition tests: taking it uses them up.
    void Consume(const AnimatorGraph& graph, const AnimatorGraph::Transition& transition);

private:
    struct Value {
        int32_t Int = 0;
        float Float = 0.0f;
    };
    std::vector<Value> _values;
};

}  // namespace halvorn
