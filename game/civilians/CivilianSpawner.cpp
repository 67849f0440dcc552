/*
 * Gathers the spawn points under one parent and sets them up afresh on each ActivateSpawner call,
 * whether it switches them on or off. The list is rebuilt first, then the points get the civilian
 * template and a newly drawn delay, and last they are switched.
 */
#include "game/civilians/CivilianSpawner.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianSpawnPoint.h"

namespace halvorn {

void CivilianSpawner::Reflect(TypeBuilder<CivilianSpawner>& builder) {
    builder.Field("Civilian", &CivilianSpawner::Civilian)
        .Field("MinSpawnTime", &CivilianSpawner::MinSpawnTime)
        .Field("MaxSpawnTime", &CivilianSpawner::MaxSpawnTime)
        .Field("SpawnPointsParent", &CivilianSpawner::SpawnPointsParent)
        .Operation("ActivateSpawner", &CivilianSpawner::ActivateSpawner);
}

void CivilianSpawner::ActivateSpawner(bool active) {
    _spawnPoints.clear();
    if (const Transform* parent = SpawnPointsParent.Get()) {
        for (const Transform* child : parent->Children()) {
            const GameObject& object = child->GetGameObject();
            // A point under an inactive child is neither set up nor switched by this call, so it
            // keeps whatever an earlier call gave it.
            if (!object.ActiveInHierarchy()) continue;
            if (auto* point = object.GetComponent<CivilianSpawnPoint>())
                _spawnPoints.push_back(point->Handle<CivilianSpawnPoint>());
        }
    }
    Random& random = GetWorld().GetRandom();
    for (const Ref<CivilianSpawnPoint>& point : _spawnPoints) {
        if (CivilianSpawnPoint* spawnPoint = point.Get())
            spawnPoint->InitializedSpawnPoint(random.Range(MinSpawnTime, MaxSpawnTime), Civilian);
    }
    _isSpawnerActive = true;
    // Comes after the setup because switching a point on may spawn at once, and without its
    // template the point would only log a warning.
    for (const Ref<CivilianSpawnPoint>& point : _spawnPoints) {
        if (CivilianSpawnPoint* spawnPoint = point.Get()) spawnPoint->ActivateSpawnPoint(active);
    }
}

}  // namespace halvorn
