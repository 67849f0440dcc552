#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class ObjectTemplate;

namespace AI_Enemy::Weapon {

class PoisonFloorTrigger;

// Leaves a poison puddle where the enemy stands, every TriggerSpawnDelay seconds.
class PoisonFloorController : public Component {
public:
    uint32_t TargetLayers = 0;
    const ObjectTemplate* PoisonTriggerTemplate = nullptr;
    float TriggerSpawnDelay = 0.5f;

    static void Reflect(TypeBuilder<PoisonFloorController>& builder);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The puddles of this enemy that are still on the floor.
    size_t SpawnedTriggerCount() const;

private:
    void Prune() const;

    mutable std::vector<Ref<PoisonFloorTrigger>> _spawnedTriggers;
    float _triggerSpawnTimer = 0.0f;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
