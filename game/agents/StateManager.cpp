/*
 * Drives an agent's current state from the frame and physics hooks and switches between states
 * kept in a keyed list. A change ends the old state, looks up the new one and starts it, all
 * inside the call. Whoever runs a state holds its shared pointer meanwhile, so an action can
 * change or unregister states without destroying the list being walked. States must be registered
 * before they are entered.
 */
#include "game/agents/StateManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/agents/GuardedCall.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void StateManager::OnStart() {
    GuardedCall("Building the agent (Init)", &GetGameObject(), [this] { Init(); });
}

void StateManager::OnUpdate() {
    if (!_isActive || !_currentState) return;
    // Held here: an action may change state and unregister this one while the list is being walked.
    const std::shared_ptr<State> running = _currentState;
    running->Tick(&GetGameObject());
}

void StateManager::OnPhysicsStep() {
    if (!_isActive || !_currentState) return;
    const std::shared_ptr<State> running = _currentState;
    running->FixedTick(&GetGameObject());
}

// Pauses only the ticking: the current state gets no OnEnd or OnStart from this, and ChangeState
// still works while inactive.
void StateManager::SetActive(bool isActive) {
    _isActive = isActive;
}

void StateManager::ChangeState(StateKey stateName) {
    // The old state is still current while its OnEnd hooks run, so an OnEnd must not change state
    // itself: it would end the same state again.
    if (const std::shared_ptr<State> ending = _currentState) ending->End(&GetGameObject());
    std::shared_ptr<State> next = GetState(stateName);
    if (!next) EditorDebug::LogWarning(stateName.MemberName() + " was not found", &GetGameObject());
    // An unknown key leaves a null state here, and the agent idles until the next change.
    _currentState = std::move(next);
    _currentStateEnum = stateName;
    _stateChangeCount = Mathf::SaturatingAdd(_stateChangeCount, 1);
    if (DebugState) DebugCurrentState();
    // Comes last because an OnStart may change state again; the inner change then stands, with
    // nothing left here to overwrite it.
    if (const std::shared_ptr<State> starting = _currentState) starting->Start(&GetGameObject());
}

void StateManager::RegisterState(StateKey stateName, State state) {
    if (GetState(stateName)) {
        Log::Error("State " + stateName.MemberName() + " is registered already; the first one is kept",
                   GetGameObject().Name());
        return;
    }
    _allStates.emplace_back(stateName, std::make_shared<State>(std::move(state)));
}

void StateManager::UnRegisterState(StateKey stateName) {
    // Unregistering the current state does not stop it: _currentState keeps it alive and ticking
    // until the next change.
    std::erase_if(_allStates, [stateName](const auto& entry) { return entry.first == stateName; });
}

void StateManager::ChangeToRegisteredState(StateKey stateName) {
    // Checked before anything ends, so an unknown key costs the agent nothing, unlike in
    // ChangeState.
    if (!GetState(stateName)) {
        Log::Warning("State " + stateName.MemberName() + " is not registered on this agent; it stays in " +
                         _currentStateEnum.MemberName(),
                     GetGameObject().Name());
        return;
    }
    ChangeState(stateName);
}

std::shared_ptr<State> StateManager::GetState(StateKey stateName) const {
    for (const auto& [key, state] : _allStates) {
        if (key == stateName) return state;
    }
    return nullptr;
}

void StateManager::DebugCurrentState() {
    EditorDebug::Log(
        "AI____" + _currentStateEnum.MemberName() + "____count: " + std::to_string(_stateChangeCount),
        &GetGameObject());
}

void StateManager::Reflect(TypeBuilder<StateManager>& builder) {
    builder.Field("DebugState", &StateManager::DebugState)
        .Operation("SetActive", &StateManager::SetActive)
        .Operation("DebugCurrentState", &StateManager::DebugCurrentState);
}

}  // namespace halvorn
