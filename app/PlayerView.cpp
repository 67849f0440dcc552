/*
 * Finds the player's parts on demand and keeps handles to them. Delivery is the root: position,
 * health, pile and kind of money are all reached through the transfer component on the player's
 * object, and the wallet is the live inventory element that holds that money. When a handle reads
 * as null the next call searches again, so callers must expect null, or no position, while there
 * is no player.
 */
#include "app/PlayerView.h"

#include "engine/scene/World.h"
#include "game/contact/PlayerCollider.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/stacks/StackArea.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"
#include "game/player/PlayerHealth.h"

namespace halvorn {

StackToInventoryTransfer* PlayerView::Delivery() {
    if (StackToInventoryTransfer* known = _delivery.Get()) return known;
    PlayerCollider* player = _world->FirstLiveObjectOfType<PlayerCollider>();
    StackToInventoryTransfer* delivery =
        player != nullptr ? player->GetGameObject().GetComponent<StackToInventoryTransfer>() : nullptr;
    // Only a find is remembered; as long as the search fails, each call goes through the world
    // again.
    if (delivery != nullptr) _delivery = delivery->Handle<StackToInventoryTransfer>();
    return delivery;
}

std::optional<Vector3> PlayerView::Position() {
    StackToInventoryTransfer* delivery = Delivery();
    if (delivery == nullptr) return std::nullopt;
    return delivery->GetTransform().Position();
}

PlayerHealth* PlayerView::Health() {
    if (PlayerHealth* known = _health.Get()) return known;
    StackToInventoryTransfer* delivery = Delivery();
    PlayerHealth* health = delivery != nullptr ? delivery->GetComponent<PlayerHealth>() : nullptr;
    if (health != nullptr) _health = health->Handle<PlayerHealth>();
    return health;
}

StackArea* PlayerView::MoneyPile() {
    StackToInventoryTransfer* delivery = Delivery();
    return delivery != nullptr ? delivery->StackController.Get() : nullptr;
}

const ResourceSo* PlayerView::Money() {
    StackToInventoryTransfer* delivery = Delivery();
    return delivery != nullptr ? delivery->ResourceData : nullptr;
}

InventoryElement* PlayerView::Wallet() {
    // A wallet that is still live is returned before the player is consulted, so it stays
    // reachable even while Delivery finds nothing.
    if (InventoryElement* known = _wallet.Get()) return known;
    const ResourceSo* money = Money();
    if (money == nullptr) return nullptr;
    for (InventoryElement* element : _world->LiveObjectsOfType<InventoryElement>()) {
        // Elements of other resources live in the same world, so the first one whose data is the
        // player's own money is taken.
        if (element->Data != money) continue;
        _wallet = element->Handle<InventoryElement>();
        return element;
    }
    return nullptr;
}

}  // namespace halvorn
