#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class IntRef;
class ResourceObject;

// The lying-on-the-ground state of an item: whether magnets may take it now, and its lifetime. Only
// collectible items lying in the world are counted in their TotalSpawnedCount.
class CollectibleResource : public Component, public LiveListed<CollectibleResource> {
public:
    static constexpr float DESPAWN_TIME = 180.0f;

    bool IsCollectible = false;
    bool DestroyBehaviorAfterCollect = false;
    GameEvent* OnBossDeathEvent = nullptr;

    static void Reflect(TypeBuilder<CollectibleResource>& builder);

    ResourceObject* MyObject() const;
    // Does nothing unless collectible; takes the item out of the count and ends its lifetime.
    void Collect();
    void AddListenerToBossDeathEvent(GameEvent& bossDeathEvent);
    // The item stays until it is collected.
    void StopDeSpawnCounter();
    // Makes a dropped item collectible again, counted again (so the count cannot drift below zero).
    void MakeCollectibleAgain();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Lifetime();
    void StopListening();
    IntRef* Counter() const;
    void Count();
    void Uncount();

    Ref<ResourceObject> _myObject;
    GameEvent* _authoredBossDeathEvent = nullptr;
    GameEvent* _listeningTo = nullptr;
    RoutineHandle _lifetime;
    bool _bossDeadListening = false;
    bool _isCounted = false;
};

}  // namespace halvorn
