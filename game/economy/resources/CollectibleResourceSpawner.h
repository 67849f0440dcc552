#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class ObjectTemplate;

// Throws items out of the pool at its position, bound to response lists such as an enemy's death.
// A new item cannot be taken for its first second, so it visibly leaves the spot before a magnet
// catches it.
class CollectibleResourceSpawner : public Component {
public:
    static constexpr float NOT_COLLECTIBLE_AFTER_SPAWN = 1.0f;

    const ObjectTemplate* ResourceToSpawn = nullptr;
    int32_t SpawnCount = 1;

    static void Reflect(TypeBuilder<CollectibleResourceSpawner>& builder);

    virtual void SpawnResource();

protected:
    // Spawns up to `count` items; each listens to `bossDeathEvent` when one is given. Stops at an item
    // that is no collectible.
    void SpawnItems(int32_t count, GameEvent* bossDeathEvent);
};

}  // namespace halvorn
