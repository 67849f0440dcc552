#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameterId.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/HandIkGoal.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Plays an animation controller on its object in game time, in the update phase. The clips are only
// timelines here: what the game relies on are the states, the parameters that move between them and
// the animation events, which call the operations of that name on the object's components (and reach
// every component's OnAnimationEvent), headless exactly as on screen.
//
// Parameters are set by name or by id (StringToHash once, then the id); a name the controller does not
// have, or a setter of the wrong kind, is logged once per parameter and ignored. A disabled animator keeps
// its state and parameters and does nothing; one whose object is deactivated starts over from the
// default state and the default values when it comes back (a pooled character is new each time).
class Animator : public Component, private AnimatorPlayback::Listener {
public:
    float Speed = 1.0f;  // 0 (or less) holds the pose: no time passes, no event fires, no transition is taken

    static constexpr int32_t StringToHash(std::string_view name) { return AnimatorParameterId(name); }

    AnimatorController* Controller() const { return _controller; }
    // Starts the controller's default state, keeping the values of parameters that have the same name
    // and kind in both controllers. Setting the controller already playing changes nothing.
    void SetController(AnimatorController* controller);

    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    // Triggers read as bools: whether they are set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    bool HasParameter(int32_t id) const;

    // Empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Clip lengths played in the current state: 2.5 is the middle of its third loop.
    float NormalizedTime() const { return static_cast<float>(_playback.NormalizedTime()); }

    void SetIkPosition(IkHand hand, Vector3 position) { Goal(hand).Position = position; }
    void SetIkRotation(IkHand hand, Quaternion rotation) { Goal(hand).Rotation = rotation; }
    // Clamped to 0..1.
    void SetIkWeight(IkHand hand, float weight);
    const HandIkGoal& IkGoal(IkHand hand) const { return _ik[static_cast<size_t>(hand)]; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Animator>& builder);

private:
    // What a caller does with a parameter, which decides the kinds it may have.
    enum class Access { Bool, ReadBool, Int, Float, Trigger };
    static bool Fits(Access access, AnimatorParameterType type);
    static std::string_view NameOf(Access access);

    bool Fire(const AnimatorGraph::Event& event) override;
    // Calls the event's operation on the components that offer it, when there are any; logs once when
    // there are none.
    void Dispatch(const AnimatorGraph::Event& event);
    void Restart(const AnimatorGraph* previous, const AnimatorParameters* previousValues);
    // The parameter's index, or NONE (logged once per parameter) when it is missing or of another kind.
    int32_t Find(int32_t id, std::string_view name, Access access) const;
    bool FirstReport(std::vector<int32_t>& reported, int32_t key) const;
    HandIkGoal& Goal(IkHand hand) { return _ik[static_cast<size_t>(hand)]; }

    AnimatorController* _controller = nullptr;
    std::shared_ptr<const AnimatorGraph> _graph;
    AnimatorParameters _parameters;
    AnimatorPlayback _playback;
    uint64_t _restarts = 0;  // tells an event's receivers' changes to the animator from none
    bool _restartOnEnable = false;
    bool _reportedTransitionLoop = false;
    mutable std::vector<int32_t> _reportedParameters;
    std::vector<int32_t> _reportedEvents;  // events without a receiver, by index in the graph
    std::vector<Ref<Component>> _receivers;
    std::array<HandIkGoal, 2> _ik{};
};

}  // namespace halvorn
