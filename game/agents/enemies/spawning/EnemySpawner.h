#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class FloatRef;
class GameObject;
class IntRef;
class ITurretHolder;
class ObjectTemplate;
class Transform;

// Keeps enemies coming while it is on. The number of living enemies is capped by a value that grows
// with the unlocked turrets; a paced phase (TotalSpawnCountOnAction enemies spread over
// TotalSpawnDurationOnAction seconds) alternates with an unpaced one (one enemy per frame, as far as the
// cap allows), and a horde comes every HordeSpawnRate seconds. At the cap every timer stops.
class EnemySpawner : public Component {
public:
    std::vector<const ObjectTemplate*> EnemyTemplates;
    std::vector<float> EnemyWeights;
    IntRef* AliveEnemyCount = nullptr;
    Ref<ITurretHolder> BaseTurretHolder;
    Ref<Transform> SpawnPointsParent;
    std::vector<Ref<Transform>> SpawnPoints;
    float TotalSpawnDurationOnAction = 30.0f;
    int32_t TotalSpawnCountOnAction = 8;
    int32_t MaxAliveEnemyCount = 14;
    int32_t DefaultAliveEnemyCount = 6;
    FloatRef* EnemySpawnerIntervalMultiplier = nullptr;
    float HordeSpawnRate = 90.0f;
    int32_t HordeSpawnCount = 6;

    static void Reflect(TypeBuilder<EnemySpawner>& builder);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetActive(bool active) { _isActive = active; }
    bool IsActive() const { return _isActive; }
    void AddToList(Transform* point);
    void RemoveFromList(Transform* point);
    // Every active descendant of SpawnPointsParent (not the parent itself).
    void InitializeSpawnPoints();
    // The first turret holder under the spawner's parent object; none when there is none.
    void InitializeBaseTurretHolder();

    int32_t ExtraEnemyCountWithTurrets() const;
    int32_t CurrentMaxEnemyCount() const;
    // The paced or the unpaced interval, divided by the remote and the scene multipliers.
    float CurrentInterval() const;
    bool IsPacedPhase() const { return _canSpawnBurst; }
    // By weight among the first min(templates, weights) templates; -1 when there is none.
    int32_t ChooseTemplateIndex();

private:
    void SpawnEnemy();
    int32_t AliveCount() const;

    bool _isActive = false;
    float _elapsedHordeTime = 0.0f;
    float _elapsedSpawnTime = 0.0f;
    float _spawnRateTimeOnAction = 0.0f;
    float _spawnRateTimeOnRest = 0.0f;
    Ref<GameObject> _enemyParent;
    bool _canSpawnBurst = true;
    int32_t _spawnedEnemyCountOnCurrentPhase = 0;
    bool _reportedNothingToSpawn = false;
};

}  // namespace halvorn
