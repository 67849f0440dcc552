#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Collider;

// The bubble the immortality power-up shows around the player: an enemy that touches it dies outright,
// whatever its health. Enemy health is another system's type, so the shield knows enemies by their
// layer.
class PlayerShield : public Component {
public:
    // Over the enemy's whole health, so the blow always kills.
    static constexpr float EXTRA_DAMAGE = 10.0f;
    static constexpr float FORCE = 7.0f;
    // The height on the enemy the blow is aimed at.
    static constexpr float HIT_HEIGHT = 1.3f;

    uint32_t EnemyLayers = 0;

    static void Reflect(TypeBuilder<PlayerShield>& builder);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace halvorn
