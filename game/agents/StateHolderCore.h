#pragma once

#include <memory>

#include "engine/core/DataAsset.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class AIBrain;
class StateManager;

// Builds every state of one agent variant and registers them on a manager, each action bound to the
// brain (as the kind's own brain type). Enemies and bosses take their states from a holder chosen in
// content; one holder serves every agent of its variant, so it keeps nothing of any of them.
class StateHolderCore : public DataAsset {
public:
    static void Reflect(TypeBuilder<StateHolderCore>&) {}

    virtual void SetStates(StateManager& stateManager, const std::shared_ptr<AIBrain>& brain) const = 0;
};

}  // namespace halvorn
