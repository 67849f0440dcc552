#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/agents/StateAction.h"

namespace halvorn {

class GameObject;

// An ordered list of actions run together. The order is part of each agent's design: an action that
// requests a transition from its OnUpdate ends this state and starts the next inside that call, and the
// actions behind it in this list still get this frame's OnUpdate afterwards.
//
// Each call reaches every action in list order; an action whose hook fails is reported against
// `context` (the agent) and the actions behind it still run.
class State {
public:
    // The list is fixed from here on; empty entries are reported and left out.
    explicit State(std::vector<std::shared_ptr<StateAction>> updateActions);

    void Start(const GameObject* context = nullptr);
    void End(const GameObject* context = nullptr);
    void Tick(const GameObject* context = nullptr);
    void FixedTick(const GameObject* context = nullptr);

private:
    template <void (StateAction::*Hook)()>
    void Run(std::string_view hookName, const GameObject* context);

    std::vector<std::shared_ptr<StateAction>> _updateActions;
};

}  // namespace halvorn
