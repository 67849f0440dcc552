/*
 * Turns raw trigger contacts into player enter and exit calls: a contact counts when the other
 * collider's own object carries a PlayerCollider.
 */
#include "game/economy/unlock/TriggerArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/contact/PlayerCollider.h"

namespace halvorn {

void TriggerArea::OnTriggerEnter(Collider& other) {
    if (auto* player = other.GetGameObject().GetComponent<PlayerCollider>()) OnPlayerEnter(*player);
}

void TriggerArea::OnTriggerExit(Collider& other) {
    if (auto* player = other.GetGameObject().GetComponent<PlayerCollider>()) OnPlayerExit(*player);
}

}  // namespace halvorn
