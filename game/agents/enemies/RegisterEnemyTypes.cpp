/*
 * Enters the concrete enemy types in the type registry, each under a string equal to its class
 * name. The list covers the configuration data, the state holders, the turret points, animators,
 * weapons, health, the controller and the spawning types. A new enemy type that must be found
 * through the registry needs its own line here, as nothing is collected automatically.
 */
#include "game/agents/enemies/RegisterEnemyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/agents/enemies/BombEnemyHealth.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyPointHolder.h"
#include "game/agents/enemies/EnemyStateHolders.h"
#include "game/agents/enemies/animators/BlobEnemyAnimator.h"
#include "game/agents/enemies/animators/BlobScaleController.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/agents/enemies/animators/HumanoidEnemyAnimator.h"
#include "game/agents/enemies/animators/ShieldEnemyAnimator.h"
#include "game/agents/enemies/spawning/EnemySpawnPoint.h"
#include "game/agents/enemies/spawning/EnemySpawner.h"
#include "game/agents/enemies/spawning/EnemySpawnerActivator.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"
#include "game/agents/enemies/weapons/EnemyBombController.h"
#include "game/agents/enemies/weapons/EnemyMeleeAttack.h"
#include "game/agents/enemies/weapons/EnemyMeleeController.h"
#include "game/agents/enemies/weapons/EnemyProjectileHitController.h"
#include "game/agents/enemies/weapons/EnemyRangedAttack.h"
#include "game/agents/enemies/weapons/EnemySpawnAttack.h"
#include "game/agents/enemies/weapons/PoisonFloorController.h"
#include "game/agents/enemies/weapons/PoisonFloorTrigger.h"

namespace halvorn {

// The names are written out by hand, so renaming a class does not change its string. The using
// directive stays inside the function to keep the weapon names out of the rest of the namespace.
void RegisterEnemyTypes(TypeRegistry& registry) {
    using namespace AI_Enemy::Weapon;
    // The tuning values that the state actions read through Config, such as speeds, radii and the
    // attack cooldown.
    registry.Register<EnemyData>("EnemyData");
    // The holders' Reflect is empty, so registering them describes no fields.
    registry.Register<MeleeStateHolder>("MeleeStateHolder");
    registry.Register<RangedStateHolder>("RangedStateHolder");
    registry.Register<ShieldStateHolder>("ShieldStateHolder");
    registry.Register<SpawnerStateHolder>("SpawnerStateHolder");
    registry.Register<SkeletonMeleeStateHolder>("SkeletonMeleeStateHolder");
    registry.Register<SkeletonRangedStateHolder>("SkeletonRangedStateHolder");
    registry.Register<SkeletonShieldStateHolder>("SkeletonShieldStateHolder");
    registry.Register<SkeletonSpawnerStateHolder>("SkeletonSpawnerStateHolder");
    // Only the concrete holder is entered; the actions see it through ITurretHolder.
    registry.Register<EnemyPointHolder>("EnemyPointHolder");
    registry.Register<EnemyAnimatorCore>("EnemyAnimatorCore");
    registry.Register<HumanoidEnemyAnimator>("HumanoidEnemyAnimator");
    registry.Register<ShieldEnemyAnimator>("ShieldEnemyAnimator");
    registry.Register<BlobScaleController>("BlobScaleController");
    registry.Register<BlobEnemyAnimator>("BlobEnemyAnimator");
    registry.Register<EnemyAttackCore>("EnemyAttackCore");
    // State actions of the same name exist in AI_Enemy::StateActions; their headers are not
    // included here, so this is the weapon class.
    registry.Register<EnemyMeleeAttack>("EnemyMeleeAttack");
    registry.Register<EnemyMeleeController>("EnemyMeleeController");
    registry.Register<EnemyRangedAttack>("EnemyRangedAttack");
    registry.Register<EnemySpawnAttack>("EnemySpawnAttack");
    registry.Register<EnemyBombController>("EnemyBombController");
    registry.Register<PoisonFloorTrigger>("PoisonFloorTrigger");
    registry.Register<PoisonFloorController>("PoisonFloorController");
    registry.Register<EnemyProjectileHitController>("EnemyProjectileHitController");
    registry.Register<EnemyHealth>("EnemyHealth");
    registry.Register<BombEnemyHealth>("BombEnemyHealth");
    // The actions start their routines on this controller and read its TurretHolder.
    registry.Register<EnemyAIController>("EnemyAIController");
    registry.Register<EnemySpawnPoint>("EnemySpawnPoint");
    registry.Register<EnemySpawner>("EnemySpawner");
    registry.Register<EnemySpawnerActivator>("EnemySpawnerActivator");
}

}  // namespace halvorn
