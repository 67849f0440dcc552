#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

class EnemyHealth;
class World;

// What automated play and the run's figures read about the enemies: the living ones and where they
// stand. Like PlayerView it only looks.
class EnemyView {
public:
    explicit EnemyView(World& world) : _world(&world) {}

    // Every enemy in the world that is still alive, in scene order.
    std::vector<EnemyHealth*> LivingEnemies() const;
    // The living enemy nearest to `from` on the ground, if any is within `within`.
    std::optional<Vector3> NearestEnemy(Vector3 from, float within) const;
    // How many living enemies stand within `within` of `from` on the ground.
    int EnemiesNear(Vector3 from, float within) const;

private:
    World* _world;
};

// Distance on the ground, ignoring height.
float FlatDistance(Vector3 a, Vector3 b);

}  // namespace halvorn
