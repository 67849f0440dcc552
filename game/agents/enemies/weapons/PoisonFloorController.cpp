/*
 * Drops puddles from the pool on a timer and keeps handles to them for counting. OnUpdate spawns
 * and records, Prune removes handles that no longer resolve, and SpawnedTriggerCount prunes before
 * it counts. Enabling or disabling only forgets the handles: puddles already on the floor run out
 * on their own timer.
 */
#include "game/agents/enemies/weapons/PoisonFloorController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/weapons/PoisonFloorTrigger.h"

namespace halvorn::AI_Enemy::Weapon {

void PoisonFloorController::Reflect(TypeBuilder<PoisonFloorController>& builder) {
    builder.Field("TargetLayers", &PoisonFloorController::TargetLayers)
        .Field("PoisonTriggerTemplate", &PoisonFloorController::PoisonTriggerTemplate)
        .Field("TriggerSpawnDelay", &PoisonFloorController::TriggerSpawnDelay);
}

void PoisonFloorController::OnEnable() {
    _spawnedTriggers.clear();
}

void PoisonFloorController::OnDisable() {
    _spawnedTriggers.clear();
}

// Puddles that dried up went back to the pool; their leased handles read as none.
void PoisonFloorController::Prune() const {
    std::erase_if(_spawnedTriggers,
                  [](const Ref<PoisonFloorTrigger>& trigger) { return trigger.Get() == nullptr; });
}

size_t PoisonFloorController::SpawnedTriggerCount() const {
    Prune();
    return _spawnedTriggers.size();
}

void PoisonFloorController::OnUpdate() {
    _triggerSpawnTimer += GetWorld().GetTime().DeltaTime();
    if (_triggerSpawnTimer < TriggerSpawnDelay || PoisonTriggerTemplate == nullptr) return;
    // Restarts from zero instead of subtracting the delay, so the overshoot is lost: with a 0.5
    // delay and 0.2 second frames a puddle comes every 0.6 seconds.
    _triggerSpawnTimer = 0.0f;
    Prune();
    const Ref<PoisonFloorTrigger> trigger = GetWorld().Pool().Spawn<PoisonFloorTrigger>(
        *PoisonTriggerTemplate, GetTransform().Position(), Quaternion::Identity());
    if (PoisonFloorTrigger* puddle = trigger.Get()) {
        puddle->Initialize(TargetLayers);
        _spawnedTriggers.push_back(trigger);
    }
}

}  // namespace halvorn::AI_Enemy::Weapon
