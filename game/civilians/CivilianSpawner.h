#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianSpawnPoint;
class ObjectTemplate;

// Hands its spawn points their civilian and a spawn time each, and switches them on or off together.
class CivilianSpawner : public Component {
public:
    const ObjectTemplate* Civilian = nullptr;
    float MinSpawnTime = 25.0f;
    float MaxSpawnTime = 45.0f;
    Ref<Transform> SpawnPointsParent;

    static void Reflect(TypeBuilder<CivilianSpawner>& builder);

    // Gathers the points among the parent's active children first.
    void ActivateSpawner(bool active);
    bool IsSpawnerActive() const { return _isSpawnerActive; }
    const std::vector<Ref<CivilianSpawnPoint>>& SpawnPoints() const { return _spawnPoints; }

private:
    std::vector<Ref<CivilianSpawnPoint>> _spawnPoints;
    bool _isSpawnerActive = false;
};

}  // namespace halvorn
