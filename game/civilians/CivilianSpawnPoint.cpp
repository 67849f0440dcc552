/*
 * Spawns civilians as children of this point, the timer waiting until no civilian is left among
 * those children. InitializedSpawnPoint supplies the template and the delay, and
 * ActivateSpawnPoint lets the timer run. Passing the base changes both pace and kind: the delay
 * drops to zero, the new civilian starts free, and the timer stays silent once this point has
 * spawned any civilian.
 */
#include "game/civilians/CivilianSpawnPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void CivilianSpawnPoint::Reflect(TypeBuilder<CivilianSpawnPoint>& builder) {
    builder.Field("OnCivilianSpawned", &CivilianSpawnPoint::OnCivilianSpawned)
        .Field("IsPassedThisBase", &CivilianSpawnPoint::IsPassedThisBase)
        .Field("SpawnCivilianOnAwake", &CivilianSpawnPoint::SpawnCivilianOnAwake)
        .Operation("ActivateSpawnPoint", &CivilianSpawnPoint::ActivateSpawnPoint)
        .Operation("PassedBase", &CivilianSpawnPoint::PassedBase)
        .Operation("SpawnCivilian", &CivilianSpawnPoint::SpawnCivilian);
}

void CivilianSpawnPoint::InitializedSpawnPoint(float spawnTime, const ObjectTemplate* civilian) {
    _spawnTime = spawnTime;
    _civilian = civilian;
}

void CivilianSpawnPoint::ActivateSpawnPoint(bool active) {
    _isSpawnPointActive = active;
    if (active && SpawnCivilianOnAwake) SpawnCivilian();
}

bool CivilianSpawnPoint::IsSpawnPointEmpty() const {
    for (const Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().GetComponent<CivilianAIController>() != nullptr) return false;
    }
    return true;
}

void CivilianSpawnPoint::OnUpdate() {
    if (IsPassedThisBase) {
        if (_isCivilianSpawned) return;
        _spawnTime = 0.0f;
    }
    if (!_isSpawnPointActive || !IsSpawnPointEmpty()) return;
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    // Time adds up only over frames in which the point is active and empty. With a spawn time of
    // 30, a point switched off after 20 seconds needs 10 more once it is on again.
    if (_elapsedTime < _spawnTime) return;
    SpawnCivilian();
    _elapsedTime = 0.0f;
}

void CivilianSpawnPoint::SpawnCivilian() {
    // Cleared before the checks below, so even a failed attempt uses up the spawn on activation;
    // later ones are left to the timer.
    SpawnCivilianOnAwake = false;
    if (_civilian == nullptr) {
        EditorDebug::LogWarning("A civilian spawn point has no civilian to spawn", &GetGameObject());
        return;
    }
    World& world = GetWorld();
    Vector3 position = GetTransform().Position();
    position.y = 0.0f;
    position = position + world.GetRandom().InsideUnitSphere() * SPREAD;
    // The random offset has a height too, so the position is flattened a second time. A point at
    // (10, 3, 5) with a scaled offset of (1, 1, -0.5) spawns at (11, 0, 4.5).
    position.y = 0.0f;
    const Quaternion rotation = Quaternion::Euler(0.0f, world.GetRandom().Range(0.0f, 360.0f), 0.0f);
    CivilianAIController* civilian =
        world.Pool().Spawn<CivilianAIController>(*_civilian, position, rotation, &GetTransform()).Get();
    if (civilian == nullptr) {
        EditorDebug::LogWarning(_civilian->Path() + " is no civilian", &GetGameObject());
        return;
    }
    civilian->SetStartState(IsPassedThisBase ? CivilianStates::Freedom : CivilianStates::Fear);
    civilian->SetActive(true);
    OnCivilianSpawned.Invoke();
    _isCivilianSpawned = true;
}

}  // namespace halvorn
