/*
 * Runs an item's time on the ground. OnEnable makes it collectible, counts it and starts the
 * lifetime routine, which returns it to the pool when the time is up. Collect, or the boss death
 * event it listens to, stops that routine earlier. OnDisable undoes the rest, so that a pooled
 * item starts its next use afresh. Count and Uncount share one flag, which makes repeated calls
 * harmless.
 */
#include "game/economy/resources/CollectibleResource.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"

namespace halvorn {

ResourceObject* CollectibleResource::MyObject() const {
    // The lookup serves calls made before OnCreate has filled the handle, or after the handle has
    // gone empty.
    if (ResourceObject* item = _myObject.Get()) return item;
    return GetComponent<ResourceObject>();
}

void CollectibleResource::OnCreate() {
    if (auto* item = GetComponent<ResourceObject>()) _myObject = item->Handle<ResourceObject>();
    // AddListenerToBossDeathEvent overwrites the public field, so the authored event is kept here
    // for OnDisable to put back.
    _authoredBossDeathEvent = OnBossDeathEvent;
}

void CollectibleResource::OnEnable() {
    IsCollectible = true;
    Count();
    _lifetime = StartRoutine(Lifetime());
    if (OnBossDeathEvent != nullptr) AddListenerToBossDeathEvent(*OnBossDeathEvent);
}

void CollectibleResource::OnDisable() {
    StopListening();
    OnBossDeathEvent = _authoredBossDeathEvent;
    StopAllRoutines();
    _lifetime = RoutineHandle();
    // Back in the pool (or gone with its scene) it no longer lies in the world.
    Uncount();
}

Routine CollectibleResource::Lifetime() {
    co_await WaitSeconds{DESPAWN_TIME};
    // The routine is about to end by itself. With the handle cleared first, StopDeSpawnCounter
    // finds nothing to stop.
    _lifetime = RoutineHandle();
    Uncount();
    GetWorld().Pool().Return(*this);
}

void CollectibleResource::Collect() {
    if (!IsCollectible) return;
    // Cleared first, so a second Collect on the same item returns at the check above.
    IsCollectible = false;
    Uncount();
    StopDeSpawnCounter();
    if (DestroyBehaviorAfterCollect) GetWorld().Destroy(*this);
}

void CollectibleResource::AddListenerToBossDeathEvent(GameEvent& bossDeathEvent) {
    // Asking for the same event again keeps the one subscription; a different event replaces the
    // old one.
    if (_bossDeadListening && _listeningTo == &bossDeathEvent) return;
    StopListening();
    OnBossDeathEvent = &bossDeathEvent;
    _listeningTo = &bossDeathEvent;
    bossDeathEvent.OnEventRaised.Subscribe(this, &CollectibleResource::StopDeSpawnCounter);
    _bossDeadListening = true;
}

void CollectibleResource::StopListening() {
    if (!_bossDeadListening) return;
    // Unsubscribes from the remembered event and not from OnBossDeathEvent, a public field that
    // may have been changed since.
    _listeningTo->OnEventRaised.Unsubscribe(this, &CollectibleResource::StopDeSpawnCounter);
    _listeningTo = nullptr;
    _bossDeadListening = false;
}

void CollectibleResource::StopDeSpawnCounter() {
    if (_lifetime.IsNone()) return;
    StopRoutine(_lifetime);
    _lifetime = RoutineHandle();
}

// Starts no new lifetime: an item whose routine was stopped by Collect now lies there without a
// time limit.
void CollectibleResource::MakeCollectibleAgain() {
    IsCollectible = true;
    Count();
}

// Gives null when there is no resource object, when the item is not to be counted, or when no
// counter is assigned.
IntRef* CollectibleResource::Counter() const {
    const ResourceObject* item = MyObject();
    if (item == nullptr || !item->CheckTotalSpawnCount) return nullptr;
    return item->TotalSpawnedCount;
}

// One flag per item keeps the count honest however the item comes and goes: it is in the count at
// most once, and leaves it at most once.
void CollectibleResource::Count() {
    IntRef* counter = Counter();
    if (_isCounted || counter == nullptr) return;
    _isCounted = true;
    // Saturates, so a counter at the largest int32 stays there and does not overflow.
    counter->SetValue(Mathf::SaturatingAdd(counter->Value(), 1));
}

void CollectibleResource::Uncount() {
    IntRef* counter = Counter();
    if (!_isCounted) return;
    // The flag is cleared even when the counter can no longer be found, so the item can be counted
    // again later.
    _isCounted = false;
    if (counter == nullptr) return;
    // The counter is a shared value that may have been set lower in the meantime; at 0 it stays 0.
    counter->SetValue(counter->Value() > 0 ? counter->Value() - 1 : 0);
}

void CollectibleResource::Reflect(TypeBuilder<CollectibleResource>& builder) {
    builder.Field("IsCollectible", &CollectibleResource::IsCollectible)
        .Field("DestroyBehaviorAfterCollect", &CollectibleResource::DestroyBehaviorAfterCollect)
        .Field("OnBossDeathEvent", &CollectibleResource::OnBossDeathEvent)
        .Operation("Collect", &CollectibleResource::Collect)
        .Operation("StopDeSpawnCounter", &CollectibleResource::StopDeSpawnCounter)
        .Operation("MakeCollectibleAgain", &CollectibleResource::MakeCollectibleAgain);
}

}  // namespace halvorn
