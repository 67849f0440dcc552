/*
 * Ties a controller's graph to its parameter values and its playback. Setters and getters turn a
 * name or id into an index through Find and then touch _parameters; OnUpdate hands the scaled time
 * to _playback, which reports events back through Fire. Restart puts values and playback at their
 * start and raises _restarts, by which Fire notices that a receiver has changed what is playing.
 * Without a graph nothing plays, setters do nothing and getters return false, zero or empty.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/AnimationEvents.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
        default:
            return "trigger";
    }
}

// Passes over destroyed components and those whose type the registry does not know, so an object
// with only such components has no receiver. Dispatch asks this first, to warn instead of calling
// into nothing.
bool HasReceiver(const TypeRegistry& registry, const GameObject& object, std::string_view operation) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = registry.TypeOf(*component);
        if (type != nullptr && type->FindOperation(operation) != nullptr) return true;
    }
    return false;
}

}  // namespace

std::string_view Animator::NameOf(Access access) {
    switch (access) {
        case Access::Bool:
            return "bool";
        case Access::ReadBool:
            return "bool or trigger";
        case Access::Int:
            return "int";
        case Access::Float:
            return "float";
        default:
            return "trigger";
    }
}

// Int and float do not stand in for each other: SetFloat on an int parameter is refused. Only
// ReadBool takes two kinds, so GetBool can read a trigger that SetBool may not write.
bool Animator::Fits(Access access, AnimatorParameterType type) {
    switch (access) {
        case Access::Bool:
            return type == AnimatorParameterType::Bool;
        case Access::ReadBool:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case Access::Int:
            return type == AnimatorParameterType::Int;
        case Access::Float:
            return type == AnimatorParameterType::Float;
        default:
            return type == AnimatorParameterType::Trigger;
    }
}

void Animator::SetController(AnimatorController* controller) {
    if (controller == _controller) return;
    // The old graph and values stay in these locals until Restart has read them to carry values
    // over; it gets plain pointers, so they must live that long. For a first controller the old
    // graph is null.
    std::shared_ptr<const AnimatorGraph> previous = std::move(_graph);
    AnimatorParameters previousValues = std::move(_parameters);
    _controller = controller;
    _graph = controller != nullptr ? controller->Graph() : nullptr;
    // Cleared here and not in Restart: a new controller has other parameters, while a restart of
    // the same one need not repeat its warnings. Event reports are cleared in Restart and so can
    // come again.
    _reportedParameters.clear();
    Restart(previous.get(), &previousValues);
    // Told when the controller is set, because Dispatch returns without a word when there is no
    // registry.
    if (_graph && _graph->Registry() == nullptr && !_graph->Events().empty())
        Log::Warning("Controller " + _graph->Source() +
                         " was prepared without a type registry: its events reach OnAnimationEvent only",
                     GetGameObject().Name());
}

// Two null pointers mean that nothing is carried over and the parameters take their defaults.
void Animator::Restart(const AnimatorGraph* previous, const AnimatorParameters* previousValues) {
    // Raised even when the graph is gone, so that a Fire still running further up the stack sees
    // that its playback was replaced.
    ++_restarts;
    _reportedEvents.clear();
    if (!_graph) {
        _parameters.Clear();
        _playback.Clear();
        return;
    }
    _parameters.Reset(*_graph, previousValues, previous);
    _playback.Enter(*_graph, _graph->DefaultState());
}

// The flag starts false, so the first enabling keeps a controller and values that were set before
// it.
void Animator::OnEnable() {
    if (!_restartOnEnable) return;
    _restartOnEnable = false;
    Restart(nullptr, nullptr);
}

void Animator::OnDisable() {
    // If only the component was switched off, its object is still active and the next OnEnable
    // carries on where it stopped.
    _restartOnEnable = !GetGameObject().ActiveInHierarchy();
}

void Animator::OnUpdate() {
    // Written as a negated comparison so that a NaN speed also stops here.
    if (!_graph || !(Speed > 0.0f)) return;
    const double seconds = static_cast<double>(GetWorld().GetTime().DeltaTime()) * Speed;
    if (!(seconds > 0.0)) return;
    // Held here: a receiver of an event may swap the controller, which drops the animator's own hold.
    const std::shared_ptr<const AnimatorGraph> graph = _graph;
    // Receivers run inside this call, so _graph may be another graph or null afterwards; the
    // warning below therefore uses the local one.
    if (_playback.Advance(*graph, _parameters, seconds, *this) ==
            AnimatorPlayback::Outcome::TooManyTransitions &&
        !_reportedTransitionLoop) {
        // Nothing sets this back, so an animator reports it once, whichever controller it plays.
        _reportedTransitionLoop = true;
        Log::Warning("Controller " + graph->Source() + " takes more than " +
                         std::to_string(AnimatorPlayback::MAX_TRANSITIONS_PER_ADVANCE) +
                         " transitions in one frame; check for a cycle whose conditions all hold",
                     GetGameObject().Name());
    }
}

// Tells the playback whether it may go on. False when a receiver destroyed the object or the
// animator, switched it off, set Speed to 0 or caused a restart: with _restarts at 4 before and 5
// after, the rest of this advance belongs to a state that no longer plays.
bool Animator::Fire(const AnimatorGraph::Event& event) {
    const uint64_t restarts = _restarts;
    GameObject& object = GetGameObject();
    // Goes first, while _graph is still the graph the event came from; any receiver may swap it.
    Dispatch(event);
    // Handles taken first: a receiver may add, remove or destroy components.
    _receivers.clear();
    // Read after Dispatch, so a component that the operation added is told too, while one added
    // during the loop below is not.
    for (const auto& component : object.Components()) _receivers.push_back(component->Handle());
    for (const Ref<Component>& handle : _receivers) {
        if (object.IsDestroyed()) break;
        Component* component = handle.Get();
        // An earlier receiver in this loop may have destroyed this one.
        if (component != nullptr && !component->IsDestroyed()) component->OnAnimationEvent(event.Operation);
    }
    return !object.IsDestroyed() && !IsDestroyed() && IsActiveAndEnabled() && Speed > 0.0f &&
           restarts == _restarts;
}

void Animator::Dispatch(const AnimatorGraph::Event& event) {
    const TypeRegistry* registry = _graph->Registry();
    if (registry == nullptr) return;
    GameObject& object = GetGameObject();
    if (HasReceiver(*registry, object, event.Operation)) {
        // Nothing reads _graph after this call, since the operation may have replaced the
        // controller.
        DispatchAnimationEvent(*registry, object, event.Operation, event.Argument);
    } else if (FirstReport(_reportedEvents, static_cast<int32_t>(event.Index))) {
        Log::Warning("Animation event " + event.Operation + " of " + _graph->Source() +
                         " has no receiver on this object; it is skipped",
                     object.Name());
    }
}

// True only the first time a key is seen, which it then remembers. The list comes from the caller,
// so parameters and events share this check.
bool Animator::FirstReport(std::vector<int32_t>& reported, int32_t key) const {
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return false;
    reported.push_back(key);
    return true;
}

// Every setter and getter goes through here, so an index other than NONE always belongs to a
// parameter of a fitting kind, and callers need only test for NONE.
int32_t Animator::Find(int32_t id, std::string_view name, Access access) const {
    const int32_t index = _graph ? _graph->FindParameter(id) : AnimatorGraph::NONE;
    std::string problem;
    if (!_graph) {
        problem = " is used on an animator without a controller";
    } else if (index == AnimatorGraph::NONE) {
        problem = " is no parameter of " + _graph->Source();
    } else {
        const AnimatorParameterType type = _graph->Parameters()[index].Type;
        if (Fits(access, type)) return index;
        // Calls by id bring no name; the graph supplies it for the warning.
        if (name.empty()) name = _graph->Parameters()[index].Name;
        problem = " is a " + std::string(TypeName(type)) + ", not a " + std::string(NameOf(access)) +
                  ", in " + _graph->Source();
    }
    // The id is the key, so misusing one parameter by name and later by id gives one line in the
    // log, even if the two mistakes differ.
    if (FirstReport(_reportedParameters, id)) {
        const std::string what =
            name.empty() ? "Parameter id " + std::to_string(id) : "Parameter " + std::string(name);
        Log::Warning(what + problem, GetGameObject().Name());
    }
    return AnimatorGraph::NONE;
}

// Hashes the name on each call; the overload with an id saves that. A bool is stored as the int 0
// or 1.
void Animator::SetBool(std::string_view name, bool value) {
    if (int32_t index = Find(StringToHash(name), name, Access::Bool); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, value ? 1 : 0);
}

void Animator::SetBool(int32_t id, bool value) {
    if (int32_t index = Find(id, {}, Access::Bool); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, value ? 1 : 0);
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (int32_t index = Find(StringToHash(name), name, Access::Int); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, value);
}

void Animator::SetInteger(int32_t id, int32_t value) {
    if (int32_t index = Find(id, {}, Access::Int); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int32_t index = Find(StringToHash(name), name, Access::Float); index != AnimatorGraph::NONE)
        _parameters.SetFloat(index, value);
}

void Animator::SetFloat(int32_t id, float value) {
    if (int32_t index = Find(id, {}, Access::Float); index != AnimatorGraph::NONE)
        _parameters.SetFloat(index, value);
}

// A trigger is stored like a bool, so setting it twice before it is cleared is the same as setting
// it once.
void Animator::SetTrigger(std::string_view name) {
    if (int32_t index = Find(StringToHash(name), name, Access::Trigger); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, 1);
}

void Animator::SetTrigger(int32_t id) {
    if (int32_t index = Find(id, {}, Access::Trigger); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    if (int32_t index = Find(StringToHash(name), name, Access::Trigger); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, 0);
}

void Animator::ResetTrigger(int32_t id) {
    if (int32_t index = Find(id, {}, Access::Trigger); index != AnimatorGraph::NONE)
        _parameters.SetInt(index, 0);
}

bool Animator::GetBool(std::string_view name) const {
    const int32_t index = Find(StringToHash(name), name, Access::ReadBool);
    // NONE is tested first because it is no index to read at; a missing parameter reads as false.
    return index != AnimatorGraph::NONE && _parameters.Int(index) != 0;
}

bool Animator::GetBool(int32_t id) const {
    const int32_t index = Find(id, {}, Access::ReadBool);
    return index != AnimatorGraph::NONE && _parameters.Int(index) != 0;
}

// A 0 can also mean a missing parameter or one of another kind; HasParameter tells the missing one
// apart.
int32_t Animator::GetInteger(std::string_view name) const {
    const int32_t index = Find(StringToHash(name), name, Access::Int);
    return index != AnimatorGraph::NONE ? _parameters.Int(index) : 0;
}

int32_t Animator::GetInteger(int32_t id) const {
    const int32_t index = Find(id, {}, Access::Int);
    return index != AnimatorGraph::NONE ? _parameters.Int(index) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int32_t index = Find(StringToHash(name), name, Access::Float);
    return index != AnimatorGraph::NONE ? _parameters.Float(index) : 0.0f;
}

float Animator::GetFloat(int32_t id) const {
    const int32_t index = Find(id, {}, Access::Float);
    return index != AnimatorGraph::NONE ? _parameters.Float(index) : 0.0f;
}

// Unlike Find it logs nothing and does not look at the kind, so it suits a check before use.
bool Animator::HasParameter(int32_t id) const {
    return _graph && _graph->FindParameter(id) != AnimatorGraph::NONE;
}

// The name belongs to the graph, so do not keep the view across a SetController, which may let
// that graph go.
std::string_view Animator::CurrentStateName() const {
    if (!_graph || _playback.State() == AnimatorGraph::NONE) return {};
    return _graph->States()[_playback.State()].Name;
}

// The state is tested first, or an empty name would match an animator that is in no state.
bool Animator::IsInState(std::string_view name) const {
    return _graph && _playback.State() != AnimatorGraph::NONE && CurrentStateName() == name;
}

void Animator::SetIkWeight(IkHand hand, float weight) {
    Goal(hand).Weight = Mathf::Clamp01(weight);
}

void Animator::Reflect(TypeBuilder<Animator>& builder) {
    // Controller goes through its setter, since writing the pointer alone would leave the graph
    // and playback as they were; Speed needs no such step.
    builder.Property("Controller", &Animator::SetController).Field("Speed", &Animator::Speed);
}

}  // namespace halvorn
