#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace halvorn {

class InventoryElement;
class PlayerHealth;
class ResourceSo;
class StackArea;
class StackToInventoryTransfer;
class World;

// What automated play and the run's figures read about the player: where it is, its health, its money
// pile and its wallet. It only looks; the objects are found again whenever a scene change took them away.
class PlayerView {
public:
    explicit PlayerView(World& world) : _world(&world) {}

    bool Exists() { return Delivery() != nullptr; }
    std::optional<Vector3> Position();
    PlayerHealth* Health();
    // The pile the player carries home, and the resource it holds.
    StackArea* MoneyPile();
    const ResourceSo* Money();
    // The wallet element of that resource.
    InventoryElement* Wallet();

private:
    StackToInventoryTransfer* Delivery();

    World* _world;
    Ref<StackToInventoryTransfer> _delivery;
    Ref<InventoryElement> _wallet;
    Ref<PlayerHealth> _health;
};

}  // namespace halvorn
