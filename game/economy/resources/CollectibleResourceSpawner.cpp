/*
 * Spawns items from the pool at the spawner's position, each with a random rotation, and throws
 * them upwards. SpawnResource uses the authored count and no boss event, while subclasses can pass
 * their own to SpawnItems. Each item is locked against collecting at first, and a delayed call
 * unlocks it.
 */
#include "game/economy/resources/CollectibleResourceSpawner.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

void CollectibleResourceSpawner::SpawnResource() {
    SpawnItems(SpawnCount, nullptr);
}

void CollectibleResourceSpawner::SpawnItems(int32_t count, GameEvent* bossDeathEvent) {
    if (ResourceToSpawn == nullptr) {
        Log::Warning("Spawner has no ResourceToSpawn", GetGameObject().Name());
        return;
    }
    World& world = GetWorld();
    const Vector3 position = GetTransform().Position();
    // A count of zero or less spawns nothing.
    for (int32_t i = 0; i < count; ++i) {
        Ref<GameObject> spawned =
            world.Pool().Spawn(*ResourceToSpawn, position, world.GetRandom().Rotation());
        GameObject* item = spawned.Get();
        // An empty result ends the whole batch, not just this item.
        if (item == nullptr) return;
        auto* collectible = item->GetComponent<CollectibleResource>();
        if (collectible == nullptr) {
            Log::Warning(
                "Template " + ResourceToSpawn->Path() + " has no CollectibleResource; spawning stops",
                GetGameObject().Name());
            world.Pool().Return(*item);
            return;
        }
        // CollectibleResource sets this flag in its OnEnable, so it has to be cleared after the
        // spawn. The item still counts as lying in the world.
        collectible->IsCollectible = false;
        // The delayed call keeps a handle and not a pointer, because the item may be gone before
        // the second is over; it is then skipped.
        Ref<CollectibleResource> use = collectible->Handle<CollectibleResource>().Leased();
        world.Tweens().DelayedCall(
            NOT_COLLECTIBLE_AFTER_SPAWN,
            [use] {
                if (CollectibleResource* ready = use.Get()) ready->IsCollectible = true;
            },
            TweenClock::Real);
        // This replaces the item's authored event until the item is disabled. Once the event is
        // raised, the item no longer despawns by itself.
        if (bossDeathEvent != nullptr) collectible->AddListenerToBossDeathEvent(*bossDeathEvent);
        if (ResourceObject* resource = collectible->MyObject()) resource->Throw(Vector3::Up());
    }
}

void CollectibleResourceSpawner::Reflect(TypeBuilder<CollectibleResourceSpawner>& builder) {
    builder.Field("ResourceToSpawn", &CollectibleResourceSpawner::ResourceToSpawn)
        .Field("SpawnCount", &CollectibleResourceSpawner::SpawnCount)
        .Operation("SpawnResource", &CollectibleResourceSpawner::SpawnResource);
}

}  // namespace halvorn
