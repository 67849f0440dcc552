#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"

namespace halvorn {

class EnemyAIController;
class HealthBase;
class IntRef;
class ObjectTemplate;

namespace AI_Enemy::Weapon {

// Raises summons from the ground on a ring around the summoner, never more living ones than its
// slots. A summon counts as alive for the spawner's cap from the moment it is taken.
class EnemySpawnAttack : public EnemyAttackCore {
public:
    static constexpr float RING_RADIUS = 0.5f;
    static constexpr float RISE_DEPTH = -2.5f;
    static constexpr float RISE_DURATION = 0.5f;
    static constexpr float WALL_PROBE_HEIGHT = 0.6f;
    // How far from a struck wall, on the summoner's side, a summon rises instead of behind it.
    static constexpr float WALL_CLEARANCE = 0.5f;

    Ref<EnemyAIController> ParentController;
    const ObjectTemplate* SpawnedEnemyTemplate = nullptr;
    IntRef* AliveInEnemyCount = nullptr;
    int32_t SpawnCount = 1;
    int32_t MaxSpawnCount = 6;
    uint32_t WallLayers = 0;

    static void Reflect(TypeBuilder<EnemySpawnAttack>& builder);

    void OnEnable() override;
    void StartAttack() override;

    // Frees the slots of summons that died or went back to the pool; whether one is free afterwards.
    bool CanSpawn() const;
    // Where the index-th of `count` summons rises, 2.5 below ground.
    Vector3 SpawnPosition(int32_t index, int32_t count) const;

protected:
    void OnInitializeComplete() override {}

private:
    // The first empty slot, or -1.
    int32_t FreeSlot() const;

    mutable std::vector<Ref<HealthBase>> _spawnedEnemies;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
