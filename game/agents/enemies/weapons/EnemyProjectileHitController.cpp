/*
 * Switches a projectile's trail object on with the projectile and off again with it; an unset
 * trail is skipped.
 */
#include "game/agents/enemies/weapons/EnemyProjectileHitController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn::AI_Enemy::Weapon {

void EnemyProjectileHitController::Reflect(TypeBuilder<EnemyProjectileHitController>& builder) {
    builder.Base<ProjectileHitController>().Field("Trail", &EnemyProjectileHitController::Trail);
}

// The base class sets itself up first, since this override replaces its OnEnable.
void EnemyProjectileHitController::OnEnable() {
    ProjectileHitController::OnEnable();
    if (GameObject* trail = Trail.Get()) trail->SetActive(true);
}

void EnemyProjectileHitController::OnDisable() {
    if (GameObject* trail = Trail.Get()) trail->SetActive(false);
}

}  // namespace halvorn::AI_Enemy::Weapon
