#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class AnimatorGraph;
class ContentContext;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

// How a condition reads its parameter: If and IfNot for bools (If alone for triggers: "is set"), the
// comparisons for ints and floats.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    // true/false for bools and triggers (a trigger that starts set), a whole number for ints, a number for
    // floats; left out: false or 0.
    std::optional<OperationArgument> Default;

    static void Reflect(TypeBuilder<AnimatorParameter>& builder);
};

// A moment of a clip that calls an operation on the components of the animated object.
struct AnimatorEvent {
    float Time = 0.0f;  // seconds into the clip, 0 to its length
    std::string Operation;
    std::optional<OperationArgument> Argument;

    static void Reflect(TypeBuilder<AnimatorEvent>& builder);
};

struct AnimatorState {
    std::string Name;
    float Length = 1.0f;  // seconds of the clip at speed 1
    bool Loop = false;
    float Speed = 1.0f;
    std::vector<AnimatorEvent> Events;

    static void Reflect(TypeBuilder<AnimatorState>& builder);
};

struct AnimatorCondition {
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;  // for the comparisons; whole for ints

    static void Reflect(TypeBuilder<AnimatorCondition>& builder);
};

struct AnimatorTransition {
    static constexpr const char* ANY_STATE = "*";

    std::string From;  // a state's name, or ANY_STATE
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    // The fraction of the From clip at which the transition may be taken (1: at its end); negative:
    // whenever the conditions hold. Below 1 on a looping clip it comes round on every loop.
    float ExitTime = -1.0f;

    bool HasExitTime() const { return ExitTime >= 0.0f; }

    static void Reflect(TypeBuilder<AnimatorTransition>& builder);
};

// A problem with a controller's content: the field it is in ("Transitions[2].To") and what is wrong.
struct AnimatorProblem {
    std::string Field;
    std::string Message;
};

// An animation controller: its parameters, the states with their clip lengths and animation events, and
// the transitions between them. The lists are content; animators play the graph built from them, which
// is built once, when the content is loaded or when an animator first needs it.
class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    std::string DefaultState;  // empty: the first state

    // Builds the graph from the lists as they are now. With a registry, events must name an operation
    // that some component type offers, and animators dispatch events through it. Problems leave the
    // offending entry out of the graph. Animators that already play keep the graph they were given.
    std::vector<AnimatorProblem> Prepare(const TypeRegistry* registry = nullptr);
    // The graph, prepared on first use (problems then go to the development log).
    std::shared_ptr<const AnimatorGraph> Graph();

    static void Reflect(TypeBuilder<AnimatorController>& builder);

private:
    friend struct AnimatorContentCheck;

    std::shared_ptr<const AnimatorGraph> _graph;
    bool _contentCheckPending = false;
};

}  // namespace halvorn
