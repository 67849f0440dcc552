/*
 * Spawns a group of enemies below ground around the summoner, lifts them with a tween and switches
 * each one on when it has risen. The slot list is the cap: OnEnable sizes it, CanSpawn empties the
 * slots of the dead, FreeSlot finds an empty one and StartAttack fills it. CanSpawn has to run
 * before FreeSlot, which looks only for empty handles and would count a dead summon still in the
 * scene as holding its slot.
 */
#include "game/agents/enemies/weapons/EnemySpawnAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/AliveEnemyCounter.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/combat/HealthBase.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemySpawnAttack::Reflect(TypeBuilder<EnemySpawnAttack>& builder) {
    builder.Base<EnemyAttackCore>()
        .Field("ParentController", &EnemySpawnAttack::ParentController)
        .Field("SpawnedEnemyTemplate", &EnemySpawnAttack::SpawnedEnemyTemplate)
        .Field("AliveInEnemyCount", &EnemySpawnAttack::AliveInEnemyCount)
        .Field("SpawnCount", &EnemySpawnAttack::SpawnCount)
        .Field("MaxSpawnCount", &EnemySpawnAttack::MaxSpawnCount)
        .Field("WallLayers", &EnemySpawnAttack::WallLayers);
}

// Starts with MaxSpawnCount empty slots and forgets the summons of an earlier use. A negative
// maximum gives no slots, so nothing can spawn.
void EnemySpawnAttack::OnEnable() {
    _spawnedEnemies.assign(static_cast<size_t>(std::max(0, MaxSpawnCount)), Ref<HealthBase>());
}

bool EnemySpawnAttack::CanSpawn() const {
    bool free = false;
    // There is no early exit at the first free slot: each dead summon has to be cleared for
    // FreeSlot to see its place.
    for (Ref<HealthBase>& slot : _spawnedEnemies) {
        const HealthBase* summon = slot.Get();
        if (summon == nullptr || !summon->IsAlive()) {
            slot = {};
            free = true;
        }
    }
    return free;
}

int32_t EnemySpawnAttack::FreeSlot() const {
    for (size_t i = 0; i < _spawnedEnemies.size(); ++i) {
        if (_spawnedEnemies[i].Get() == nullptr) return static_cast<int32_t>(i);
    }
    return -1;
}

Vector3 EnemySpawnAttack::SpawnPosition(int32_t index, int32_t count) const {
    const EnemyAIController* summoner = ParentController.Get();
    const Vector3 centre =
        summoner != nullptr ? summoner->GetTransform().Position() : GetTransform().Position();
    // Spreads the group evenly round the circle: index 1 of 4 gives a quarter turn, an offset of
    // about (0, -2.5, 0.5). The max keeps a count of 0 from dividing by zero.
    const float angle = 2.0f * Mathf::PI * static_cast<float>(index) / static_cast<float>(std::max(1, count));
    Vector3 point =
        centre + Vector3{RING_RADIUS * std::cos(angle), RISE_DEPTH, RING_RADIUS * std::sin(angle)};
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (physics == nullptr || WallLayers == 0) return point;
    // A summon must not rise behind a wall it cannot cross: it rises in front of the wall instead.
    const Vector3 probe = WithY(point, WALL_PROBE_HEIGHT);
    const Vector3 toSummoner = WithY(centre, WALL_PROBE_HEIGHT) - probe;
    const float distance = toSummoner.Length();
    RaycastHit hit;
    if (distance > 0.0f &&
        physics->Raycast(probe, toSummoner / distance, hit, distance, WallLayers, QueryTriggers::Ignore)) {
        const Vector3 inFront = hit.Point + toSummoner / distance * WALL_CLEARANCE;
        point = {inFront.x, RISE_DEPTH, inFront.z};
    }
    return point;
}

void EnemySpawnAttack::StartAttack() {
    EnemyAIController* summoner = ParentController.Get();
    if (SpawnedEnemyTemplate == nullptr || summoner == nullptr) return;
    // Called for its clean-up; the result is not needed because the loop asks for a slot each
    // time.
    CanSpawn();
    World& world = GetWorld();
    Transform* parent = summoner->GetTransform().Parent();
    const Vector3 weaponPosition = GetTransform().Position();
    for (int32_t i = 0; i < SpawnCount; ++i) {
        const int32_t slot = FreeSlot();
        // A full list ends the attack early: with 5 of 6 slots taken and a SpawnCount of 3, one
        // summon rises.
        if (slot < 0) return;
        const Vector3 position = SpawnPosition(i, SpawnCount);
        const Vector3 facing = FlatOnY(weaponPosition - position);
        const Quaternion rotation =
            facing.SqrLength() > 0.0f ? Quaternion::LookRotation(facing) : Quaternion::Identity();
        const Ref<EnemyAIController> summon =
            world.Pool().Spawn<EnemyAIController>(*SpawnedEnemyTemplate, position, rotation, parent);
        EnemyAIController* raised = summon.Get();
        if (raised == nullptr) continue;
        raised->TurretHolder = summoner->TurretHolder;
        NodeTweens::MoveY(world.Tweens(), raised->GetTransform(), 0.0f, RISE_DURATION)
            .SetEase(Ease::OutBack)
            .OnComplete([summon] {
                if (EnemyAIController* risen = summon.Get()) risen->SetActive(true);
            });
        HealthBase* health = raised->Health.Get();
        // A summon without health leaves its slot empty and does not count towards the cap, though
        // the Add below still runs for it. The leased handle reads as none once the summon is back
        // in the pool, which frees the slot.
        _spawnedEnemies[static_cast<size_t>(slot)] =
            health != nullptr ? health->Handle<HealthBase>().Leased() : Ref<HealthBase>();
        AliveEnemyCounter::Add(AliveInEnemyCount);
    }
}

}  // namespace halvorn::AI_Enemy::Weapon
