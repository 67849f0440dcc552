/*
 * Deals a lethal blow to an enemy that enters the trigger, pushing it away from the shield.
 */
#include "game/player/PlayerShield.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

void PlayerShield::OnTriggerEnter(Collider& other) {
    GameObject& enemy = other.GetGameObject();
    // EnemyLayers holds one bit per layer: layer 3 passes when the bit worth 8 is set.
    if ((EnemyLayers & (1u << enemy.Layer())) == 0) return;
    auto* health = enemy.GetComponent<HealthBase>();
    if (health == nullptr) return;
    const Vector3 centre = enemy.GetTransform().Position();
    // HIT_HEIGHT replaces the enemy's own y as a world height; it is not added to it.
    const Vector3 hitPoint = other.ClosestPoint({centre.x, HIT_HEIGHT, centre.z});
    const Vector3 direction = (centre - GetTransform().Position()).Normalized();
    health->GiveDamage(health->MaxHealth + EXTRA_DAMAGE, hitPoint, direction, FORCE, DamageType::None);
}

void PlayerShield::Reflect(TypeBuilder<PlayerShield>& builder) {
    builder.Field("EnemyLayers", &PlayerShield::EnemyLayers);
}

}  // namespace halvorn
