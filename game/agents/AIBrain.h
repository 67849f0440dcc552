#pragma once

#include "engine/core/Ref.h"

namespace halvorn {

class Rigidbody;
class StateManager;
class Transform;

// What an agent's actions share: a concrete brain holds `Refs` (derived from AIReferenceData, adding the
// kind's editor-set collaborators) and a cache record of mutable per-agent values. The controller creates
// it in Init and keeps it; the actions hold it too, so it lives as long as any state that uses it.
class AIBrain {
public:
    struct AIReferenceData {
        AIReferenceData(StateManager& ai, ::halvorn::Transform& transform, Rigidbody* rb);

        Ref<StateManager> AI;
        Ref<::halvorn::Transform> Transform;
        Ref<Rigidbody> Rb;
    };

    virtual ~AIBrain() = default;

protected:
    AIBrain() = default;
};

}  // namespace halvorn
