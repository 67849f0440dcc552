#pragma once

#include "engine/core/Ref.h"
#include "game/weapons/ProjectileHitController.h"

namespace halvorn {

class GameObject;

namespace AI_Enemy::Weapon {

// An enemy's spit or arrow: it flies and strikes like the player's projectiles (the ray from its launch
// point), and shows its trail only while it is out of the pool.
class EnemyProjectileHitController : public ProjectileHitController {
public:
    Ref<GameObject> Trail;

    static void Reflect(TypeBuilder<EnemyProjectileHitController>& builder);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
