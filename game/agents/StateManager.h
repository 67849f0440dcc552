#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/agents/State.h"
#include "game/agents/StateKey.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The state machine behind every autonomous character. It knows nothing of enemies or workers: it keeps
// the states of one agent by key, ticks the current one every frame and every physics step while active,
// and changes state when asked. The decisions live in the actions.
//
// A transition is never refused and never deferred: ChangeState ends the current state and starts the
// next inside the call, active or not, and the same key restarts its state. A key that was never
// registered leaves the agent without a state (nothing ticks) while CurrentStateIs still reports that key.
class StateManager : public Component {
public:
    // Every transition goes to the development log.
    bool DebugState = false;

    static void Reflect(TypeBuilder<StateManager>& builder);

    // The first frame builds the agent. A kind may replace it (the soldier builds on every enable instead).
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    // While inactive the current state stays current but gets no ticks; transitions still run.
    virtual void SetActive(bool isActive);
    virtual void ChangeState(StateKey stateName);
    // Same kind and same value as the last requested key, whether or not that key is registered.
    bool CurrentStateIs(StateKey stateName) const { return _currentStateEnum == stateName; }
    // A key that is already present keeps its first state; the second is reported and dropped. A kind that
    // builds again removes its keys first.
    void RegisterState(StateKey stateName, State state);

    // The last requested key; none before the first transition.
    StateKey CurrentStateEnum() const { return _currentStateEnum; }
    bool IsActive() const { return _isActive; }
    int32_t StateChangeCount() const { return _stateChangeCount; }

protected:
    // The kind builds its brain, registers its states and enters its first state.
    virtual void Init() = 0;
    // Absent keys are ignored. The current state runs on until the next transition.
    void UnRegisterState(StateKey stateName);
    // For a kind's own DebugChangeState, which names its states in its enumeration: a transition as
    // ChangeState makes it, to a registered state only. Any other key is refused with a log line, so that
    // a developer's press never leaves the agent without a state.
    void ChangeToRegisteredState(StateKey stateName);

private:
    std::shared_ptr<State> GetState(StateKey stateName) const;
    // Offered as an operation on every agent, for the inspector.
    void DebugCurrentState();

    // A handful of states per agent: a list beats a map. Shared, so that a state unregistered while current
    // or while its own actions run lives until they are done with it.
    std::vector<std::pair<StateKey, std::shared_ptr<State>>> _allStates;
    std::shared_ptr<State> _currentState;
    StateKey _currentStateEnum;
    bool _isActive = false;
    int32_t _stateChangeCount = 0;
};

}  // namespace halvorn
