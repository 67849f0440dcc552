/*
 * Filters trigger contacts down to the player and forwards them to TriggerEvent.
 */
#include "game/player/carrying/PlayerColliderTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/contact/PlayerCollider.h"

namespace halvorn {

void PlayerColliderTrigger::OnTriggerEnter(Collider& other) {
    // Looks on the entering collider's own object only, so a PlayerCollider on its parent or child
    // does not count.
    if (other.GetGameObject().GetComponent<PlayerCollider>() != nullptr) TriggerEvent.Invoke();
}

void PlayerColliderTrigger::Reflect(TypeBuilder<PlayerColliderTrigger>& builder) {
    builder.Field("TriggerEvent", &PlayerColliderTrigger::TriggerEvent);
}

}  // namespace halvorn
