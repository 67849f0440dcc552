#pragma once

#include "game/agents/enemies/EnemyHealth.h"

namespace halvorn {

// The bomb carrier's health: its own blast takes the body away, so a death shows nothing of its own.
class BombEnemyHealth : public EnemyHealth {
public:
    static void Reflect(TypeBuilder<BombEnemyHealth>& builder);

    void OnDied(float force, Vector3 direction) override;
};

}  // namespace halvorn
