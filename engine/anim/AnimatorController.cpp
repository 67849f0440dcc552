/*
 * Turns a controller's content into a checked graph that animators can play. Each parameter, state
 * or transition read from content ends in a request that finds its controller through the file
 * being read and queues one deferred check for it. That check runs Prepare with the context's
 * registry and reports the problems back to the context. When Graph() is called and no graph
 * exists yet, it runs Prepare itself, without a registry, and logs the problems instead. The
 * Reflect methods tie the content field names to the members.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/anim/AnimatorContent.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

namespace {

// Tells by address alone whether the record is an element of the list. std::less gives a total
// order even for pointers into different arrays, where a plain < promises none.
template <class V>
bool Holds(const std::vector<V>& list, const void* record) {
    if (list.empty()) return false;
    std::less<const void*> before;
    return !before(record, list.data()) && before(record, list.data() + list.size());
}

}  // namespace

void ValueCodec<std::optional<OperationArgument>>::Read(const JsonValue& value,
                                                        std::optional<OperationArgument>& out,
                                                        ContentContext& context) {
    if (value.IsNull()) {
        out.reset();
    } else if (value.IsBool()) {
        out = OperationArgument{value.AsBool()};
    } else if (value.IsInteger()) {
        // Whole numbers are tested before other numbers, so 3 becomes an int32_t and 2.5 a float.
        // 2147483648 is one past the int32_t maximum and is reported, leaving out as it was.
        const int64_t number = value.AsInt64();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return context.Problem(value, value.Preview() + " is out of the int range");
        out = OperationArgument{static_cast<int32_t>(number)};
    } else if (value.IsNumber()) {
        const double number = value.AsDouble();
        // The range is checked while the value is still a double, because narrowing one beyond the
        // float range is undefined.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
            return context.Problem(value, value.Preview() + " is out of the float range");
        out = OperationArgument{static_cast<float>(number)};
    } else if (value.IsString()) {
        out = OperationArgument{std::string(value.AsString())};
    } else {
        context.Problem(value, "expected true or false, a number or a string, got " + value.Preview());
    }
}

// Queues at most one check per controller however many of its records are read: the first sets the
// pending flag and the rest return early.
void AnimatorContentCheck::Request(const void* record, ContentContext& context) {
    // Data assets are read file by file, so the file being read names the controller being read.
    auto* controller =
        context.Assets().Find<AnimatorController>(ContentLoader::AssetPathOf(context.Where().File));
    if (controller == nullptr || controller->_contentCheckPending) return;
    // Prepare reads only these three lists, so a record stored anywhere else asks for no check.
    if (!Holds(controller->Parameters, record) && !Holds(controller->States, record) &&
        !Holds(controller->Transitions, record))
        return;
    controller->_contentCheckPending = true;
    ContentSite site{context.Where(), context.Scope()};
    // The problems may concern any entry, so the line and field of the record that happened to ask
    // are dropped; each problem brings its own field.
    site.Where.Line = 0;
    site.Where.Field.clear();
    context.Defer([controller, &context, site] {
        // Cleared first, so that records read after this check can request another one.
        controller->_contentCheckPending = false;
        for (AnimatorProblem& problem : controller->Prepare(&context.Registry())) {
            ContentSite at = site;
            at.Where.Field = std::move(problem.Field);
            context.Problem(at, std::move(problem.Message));
        }
    });
}

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& builder) {
    builder.Field("Name", &AnimatorParameter::Name)
        .Field("Type", &AnimatorParameter::Type)
        .Field("Default", &AnimatorParameter::Default);
}

void AnimatorEvent::Reflect(TypeBuilder<AnimatorEvent>& builder) {
    builder.Field("Time", &AnimatorEvent::Time)
        .Field("Operation", &AnimatorEvent::Operation)
        .Field("Argument", &AnimatorEvent::Argument);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& builder) {
    builder.Field("Name", &AnimatorState::Name)
        .Field("Length", &AnimatorState::Length)
        .Field("Loop", &AnimatorState::Loop)
        .Field("Speed", &AnimatorState::Speed)
        .Field("Events", &AnimatorState::Events);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& builder) {
    builder.Field("Parameter", &AnimatorCondition::Parameter)
        .Field("Mode", &AnimatorCondition::Mode)
        .Field("Threshold", &AnimatorCondition::Threshold);
}

void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& builder) {
    builder.Field("From", &AnimatorTransition::From)
        .Field("To", &AnimatorTransition::To)
        .Field("Conditions", &AnimatorTransition::Conditions)
        .Field("ExitTime", &AnimatorTransition::ExitTime);
}

// Replaces the graph even when there are problems, so afterwards _graph is never null. The old
// graph lives on for whoever still shares it.
std::vector<AnimatorProblem> AnimatorController::Prepare(const TypeRegistry* registry) {
    std::vector<AnimatorProblem> problems;
    _graph = std::make_shared<const AnimatorGraph>(AnimatorGraph::Build(*this, registry, problems));
    return problems;
}

std::shared_ptr<const AnimatorGraph> AnimatorController::Graph() {
    if (!_graph) {
        // Without a registry, event operations are not checked and the graph's Registry() is null.
        for (const AnimatorProblem& problem : Prepare())
            Log::Error("AnimatorController." + problem.Field + ": " + problem.Message, Path());
    }
    return _graph;
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& builder) {
    builder.Field("Parameters", &AnimatorController::Parameters)
        .Field("States", &AnimatorController::States)
        .Field("Transitions", &AnimatorController::Transitions)
        .Field("DefaultState", &AnimatorController::DefaultState);
}

}  // namespace halvorn
