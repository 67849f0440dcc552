/*
 * Answers questions about enemies by asking the world afresh on each call, so nothing is cached
 * between frames. Both distance queries go through LivingEnemies and FlatDistance.
 */
#include "app/EnemyView.h"

#include <limits>

#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyHealth.h"

namespace halvorn {

// Height is y, so (0, 0, 0) and (3, 10, 4) are 5 apart.
float FlatDistance(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.Length();
}

std::vector<EnemyHealth*> EnemyView::LivingEnemies() const {
    std::vector<EnemyHealth*> living = _world->LiveObjectsOfType<EnemyHealth>();
    std::erase_if(living, [](const EnemyHealth* enemy) { return !enemy->IsAlive(); });
    return living;
}

std::optional<Vector3> EnemyView::NearestEnemy(Vector3 from, float within) const {
    std::optional<Vector3> nearest;
    // Doubles as the limit and the best so far; with <=, an enemy exactly at the limit counts and
    // a tie goes to the later one.
    float best = within;
    for (const EnemyHealth* enemy : LivingEnemies()) {
        const Vector3 at = enemy->GetTransform().Position();
        const float distance = FlatDistance(from, at);
        if (distance <= best) {
            best = distance;
            nearest = at;
        }
    }
    return nearest;
}

int EnemyView::EnemiesNear(Vector3 from, float within) const {
    int count = 0;
    for (const EnemyHealth* enemy : LivingEnemies()) {
        if (FlatDistance(from, enemy->GetTransform().Position()) <= within) ++count;
    }
    return count;
}

}  // namespace halvorn
