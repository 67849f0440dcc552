#include "game/agents/State.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/agents/GuardedCall.h"

namespace halvorn {

State::State(std::vector<std::shared_ptr<StateAction>> updateActions)
    : _updateActions(std::move(updateActions)) {
    const auto holes = std::erase(_updateActions, nullptr);
    if (holes > 0)
        Log::Error("A state was built with " + std::to_string(holes) + " empty actions; they are left out");
}

template <void (StateAction::*Hook)()>
void State::Run(std::string_view hookName, const GameObject* context) {
    // The list never changes, and whoever runs the state keeps it alive for the whole call, so the walk is
    // safe even when an action ends this state and starts another in the middle of it.
    for (const std::shared_ptr<StateAction>& action : _updateActions) {
        GuardedCall(hookName, context, [&action] { ((*action).*Hook)(); });
    }
}

void State::Start(const GameObject* context) {
    Run<&StateAction::OnStart>("A state action's OnStart", context);
}

void State::End(const GameObject* context) {
    Run<&StateAction::OnEnd>("A state action's OnEnd", context);
}

void State::Tick(const GameObject* context) {
    Run<&StateAction::OnUpdate>("A state action's OnUpdate", context);
}

void State::FixedTick(const GameObject* context) {
    Run<&StateAction::OnFixedUpdate>("A state action's OnFixedUpdate", context);
}

}  // namespace halvorn
