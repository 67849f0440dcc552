/*
 * Feeds enemies into the field from a horde timer and a spawn timer, both advanced in OnUpdate. In
 * one frame either a horde or a single enemy comes out, and both go through SpawnEnemy, which
 * picks a point and a weighted template, takes the object from the pool and switches its
 * controller on. The cap is worked out anew each active frame from the turret holder and compared
 * with the shared AliveEnemyCount. OnStart has to run before the first update, because it sets the
 * paced interval.
 */
#include "game/agents/enemies/spawning/EnemySpawner.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/AliveEnemyCounter.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/ITurretHolder.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

namespace {

// A divisor from outside (remote tuning, the scene) that is not a positive number counts as 1.
float SafeDivisor(float value) {
    return Mathf::IsFinite(value) && value > 0.0f ? value : 1.0f;
}

Ref<Transform> NodeRef(Transform& node) {
    return Ref<Transform>(&node, node.GetGameObject().GetHandleId());
}

}  // namespace

void EnemySpawner::Reflect(TypeBuilder<EnemySpawner>& builder) {
    builder.Field("EnemyTemplates", &EnemySpawner::EnemyTemplates)
        .Field("EnemyWeights", &EnemySpawner::EnemyWeights)
        .Field("AliveEnemyCount", &EnemySpawner::AliveEnemyCount)
        .Field("BaseTurretHolder", &EnemySpawner::BaseTurretHolder)
        .Field("SpawnPointsParent", &EnemySpawner::SpawnPointsParent)
        .Field("SpawnPoints", &EnemySpawner::SpawnPoints)
        .Field("TotalSpawnDurationOnAction", &EnemySpawner::TotalSpawnDurationOnAction)
        .Field("TotalSpawnCountOnAction", &EnemySpawner::TotalSpawnCountOnAction)
        .Field("MaxAliveEnemyCount", &EnemySpawner::MaxAliveEnemyCount)
        .Field("DefaultAliveEnemyCount", &EnemySpawner::DefaultAliveEnemyCount)
        .Field("EnemySpawnerIntervalMultiplier", &EnemySpawner::EnemySpawnerIntervalMultiplier)
        .Field("HordeSpawnRate", &EnemySpawner::HordeSpawnRate)
        .Field("HordeSpawnCount", &EnemySpawner::HordeSpawnCount)
        .Operation("SetActive", &EnemySpawner::SetActive)
        .Operation("AddToList", &EnemySpawner::AddToList)
        .Operation("RemoveFromList", &EnemySpawner::RemoveFromList)
        .Operation("InitializeSpawnPoints", &EnemySpawner::InitializeSpawnPoints)
        .Operation("InitializeBaseTurretHolder", &EnemySpawner::InitializeBaseTurretHolder);
}

void EnemySpawner::OnCreate() {
    // The multiplier is an object outside this component, so a value left in it would otherwise
    // carry over.
    if (EnemySpawnerIntervalMultiplier != nullptr) EnemySpawnerIntervalMultiplier->SetValue(1.0f);
    // Points already set in the scene take precedence over the ones under SpawnPointsParent.
    if (SpawnPoints.empty()) InitializeSpawnPoints();
}

void EnemySpawner::OnStart() {
    _enemyParent = GetWorld().CreateObject("EnemyParent").Handle();
    // A phase of fewer than one enemy would have no pace: it counts as one.
    _spawnRateTimeOnAction =
        TotalSpawnDurationOnAction / static_cast<float>(std::max(1, TotalSpawnCountOnAction));
}

void EnemySpawner::InitializeSpawnPoints() {
    const Transform* parent = SpawnPointsParent.Get();
    if (parent == nullptr) return;
    // Cleared only once a parent is known; without one the existing list stays as it is.
    SpawnPoints.clear();
    // The stack is filled in reverse so that nodes come off in hierarchy order: a parent before
    // its children, the first child before the second.
    std::vector<Transform*> pending(parent->Children().rbegin(), parent->Children().rend());
    while (!pending.empty()) {
        Transform* node = pending.back();
        pending.pop_back();
        if (node->GetGameObject().ActiveInHierarchy()) SpawnPoints.push_back(NodeRef(*node));
        for (auto child = node->Children().rbegin(); child != node->Children().rend(); ++child)
            pending.push_back(*child);
    }
}

void EnemySpawner::InitializeBaseTurretHolder() {
    const Transform* parent = GetTransform().Parent();
    ITurretHolder* holder =
        parent != nullptr ? parent->GetGameObject().GetComponentInChildren<ITurretHolder>() : nullptr;
    // The interface is cast across to Component to get a handle. A null holder stays null through
    // the cast and ends as an empty reference, which also replaces an earlier one.
    auto* component = dynamic_cast<Component*>(holder);
    BaseTurretHolder = component != nullptr ? component->Handle<ITurretHolder>() : Ref<ITurretHolder>();
}

void EnemySpawner::AddToList(Transform* point) {
    if (point == nullptr) return;
    for (const auto& listed : SpawnPoints) {
        // A point listed twice would be picked twice as often.
        if (listed.Get() == point) return;
    }
    SpawnPoints.push_back(NodeRef(*point));
}

void EnemySpawner::RemoveFromList(Transform* point) {
    // A null point matches the entries whose transform is gone, so it clears those out.
    std::erase_if(SpawnPoints, [point](const Ref<Transform>& listed) { return listed.Get() == point; });
}

int32_t EnemySpawner::ExtraEnemyCountWithTurrets() const {
    const ITurretHolder* holder = BaseTurretHolder.Get();
    if (holder == nullptr) return 0;
    const auto total = static_cast<int32_t>(holder->TotalTurretCount());
    // Guards the division below.
    if (total == 0) return 0;
    const auto active = static_cast<int32_t>(holder->TurretCount(true));
    // The division is in whole numbers and comes first. With a maximum of 14, a default of 6 and 4
    // turrets, each turret is worth 2, so 2 active ones add 4 and the cap becomes 10.
    return Mathf::SaturatingMultiply((MaxAliveEnemyCount - DefaultAliveEnemyCount) / total, active);
}

int32_t EnemySpawner::CurrentMaxEnemyCount() const {
    return Mathf::SaturatingAdd(DefaultAliveEnemyCount, ExtraEnemyCountWithTurrets());
}

int32_t EnemySpawner::AliveCount() const {
    return AliveEnemyCount != nullptr ? AliveEnemyCount->Value() : 0;
}

float EnemySpawner::CurrentInterval() const {
    // Eight enemies over 30 seconds give a paced interval of 3.75 seconds. The rest interval stays
    // 0, which lets an enemy out on each update below the cap.
    const float base = _canSpawnBurst ? _spawnRateTimeOnAction : _spawnRateTimeOnRest;
    const float sceneMultiplier =
        EnemySpawnerIntervalMultiplier != nullptr ? EnemySpawnerIntervalMultiplier->Value() : 1.0f;
    // A larger multiplier means faster spawning: 3.75 seconds with a remote value of 1.5 and a
    // scene value of 1 becomes 2.5.
    return base / SafeDivisor(RemoteManager::Of(GetWorld()).EnemySpawnRateMultiplier) /
           SafeDivisor(sceneMultiplier);
}

void EnemySpawner::OnUpdate() {
    if (!_isActive) return;
    const int32_t cap = CurrentMaxEnemyCount();
    // Past this check there is room for at least one more enemy, so the horde size below is cut by
    // the cap but not to zero.
    if (AliveCount() >= cap) return;
    const float delta = GetWorld().GetTime().DeltaTime();
    _elapsedSpawnTime += delta;
    _elapsedHordeTime += delta;
    if (_elapsedHordeTime >= HordeSpawnRate) {
        // With a horde of 6, a cap of 8 and 5 alive, 3 come out. The rest of the horde is not
        // carried over.
        const int32_t count = std::min(HordeSpawnCount, cap - AliveCount());
        for (int32_t i = 0; i < count; ++i) SpawnEnemy();
        _elapsedHordeTime = 0.0f;
        // The spawn timer and the phase count are left alone, so a horde does not use up the
        // phase, and a single spawn that is already due follows on a later update.
        return;
    }
    if (_elapsedSpawnTime < CurrentInterval()) return;
    SpawnEnemy();
    _elapsedSpawnTime = 0.0f;
    ++_spawnedEnemyCountOnCurrentPhase;
    if (_spawnedEnemyCountOnCurrentPhase >= std::max(1, TotalSpawnCountOnAction)) {
        _elapsedSpawnTime = 0.0f;
        _spawnedEnemyCountOnCurrentPhase = 0;
        _canSpawnBurst = !_canSpawnBurst;
    }
}

int32_t EnemySpawner::ChooseTemplateIndex() {
    // Only templates that have a weight take part. With templates but no weights, index 0 is
    // returned.
    const size_t n = std::min(EnemyTemplates.size(), EnemyWeights.size());
    if (EnemyTemplates.empty()) return -1;
    if (n <= 1) return 0;
    Random& random = GetWorld().GetRandom();
    float remaining = 0.0f;
    for (size_t i = 0; i < n; ++i) remaining += std::max(0.0f, EnemyWeights[i]);
    // Each step draws against the weight still left. For weights 2, 1, 1 the first wins 2 of 4;
    // otherwise 2 remain and the second wins 1 of 2, which makes a quarter overall. Negative
    // weights count as 0.
    for (size_t i = 0; i + 1 < n; ++i) {
        const float weight = std::max(0.0f, EnemyWeights[i]);
        if (random.Range(0.0f, remaining) < weight) return static_cast<int32_t>(i);
        remaining -= weight;
    }
    // The last template takes what is left and needs no draw. It is also the result when all
    // weights are 0.
    return static_cast<int32_t>(n - 1);
}

void EnemySpawner::SpawnEnemy() {
    // Drops points whose transform is gone, because the picked one is dereferenced below without a
    // check.
    std::erase_if(SpawnPoints, [](const Ref<Transform>& point) { return point.Get() == nullptr; });
    const int32_t index = ChooseTemplateIndex();
    if (SpawnPoints.empty() || index < 0 || EnemyTemplates[static_cast<size_t>(index)] == nullptr) {
        // The flag is not reset, so a spawner warns once instead of at every attempt.
        if (!_reportedNothingToSpawn) {
            _reportedNothingToSpawn = true;
            EditorDebug::LogWarning("The enemy spawner has no spawn point or no template; nothing spawns",
                                    &GetGameObject());
        }
        return;
    }
    World& world = GetWorld();
    const Transform& point = *world.GetRandom().Pick(SpawnPoints)->Get();
    // Scatters enemies up to one unit around the point; the height is then set to 0 whatever the
    // height of the point.
    Vector3 position = point.Position() + world.GetRandom().InsideUnitSphere();
    position.y = 0.0f;
    // Counted before the spawn, so the failure path below has to take the same enemy off again.
    AliveEnemyCounter::Add(AliveEnemyCount);
    GameObject* parent = _enemyParent.Get();
    const Ref<GameObject> enemy =
        world.Pool().Spawn(*EnemyTemplates[static_cast<size_t>(index)], position, Quaternion::Identity(),
                           parent != nullptr ? &parent->GetTransform() : nullptr);
    GameObject* object = enemy.Get();
    EnemyAIController* controller = object != nullptr ? object->GetComponent<EnemyAIController>() : nullptr;
    if (controller == nullptr) {
        // A template without an enemy on its root is no enemy: it goes back and never counts as alive.
        if (object != nullptr) world.Pool().Return(*object);
        AliveEnemyCounter::Remove(AliveEnemyCount);
        return;
    }
    // Handed over before activation, so the controller already has its turret holder when it is
    // switched on.
    controller->TurretHolder = BaseTurretHolder;
    controller->SetActive(true);
}

}  // namespace halvorn
