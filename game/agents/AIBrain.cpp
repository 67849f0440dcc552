/*
 * Turns the objects an agent is built from into handles that its actions can share and check
 * before use.
 */
#include "game/agents/AIBrain.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/agents/StateManager.h"

namespace halvorn {

// The body is optional: a null rb leaves Rb an empty handle.
AIBrain::AIReferenceData::AIReferenceData(StateManager& ai, ::halvorn::Transform& transform, Rigidbody* rb)
    : AI(ai.Handle<StateManager>()),
      Transform(&transform, transform.GetGameObject().GetHandleId()),
      Rb(rb != nullptr ? rb->Handle<Rigidbody>() : Ref<Rigidbody>()) {}

}  // namespace halvorn
