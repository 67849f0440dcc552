#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"

namespace halvorn {

class BoolRef;
class EnemyAIController;
class GameObject;
class IntRef;
class MeshRenderer;
class ObjectTemplate;
class TransformRef;

namespace AI_Enemy::Weapon {

// The bomb carrier's one attack: it flashes, then blows up everything around it, itself and other
// enemies included, and leaves. The player is spared while inside the base.
class EnemyBombController : public EnemyAttackCore {
public:
    static constexpr float HIT_FORCE = 30.0f;

    Ref<EnemyAIController> AIController;
    const ObjectTemplate* ExplosionParticle = nullptr;
    float ExplosionRadius = 5.0f;
    float DamageMultiplier = 5.0f;
    Ref<GameObject> BombObject;
    // The parts of the body that flash before the blast.
    std::vector<Ref<MeshRenderer>> FlickRenderers;
    int32_t FlickCount = 3;
    float FlickTime = 0.5f;
    Color FlickColor = Color::White();
    BoolRef* IsPlayerOutsideTheBase = nullptr;
    TransformRef* PlayerTransform = nullptr;
    // The bomber leaves by its own blast; if it lives through it, it still has to be counted off.
    IntRef* AliveEnemyCount = nullptr;

    static void Reflect(TypeBuilder<EnemyBombController>& builder);

    void OnEnable() override;
    // A bomber taken away in the middle of a flash comes back in its own colours.
    void OnDisable() override;
    void StartAttack() override;

    int32_t BlastDamage() const { return _damage; }

protected:
    void OnInitializeComplete() override;

private:
    Routine FlickAndExplode();
    void Paint(bool flash);
    void Explode();
    bool IsSparedPlayer(const GameObject& object) const;

    int32_t _damage = 0;
    bool _armed = false;
    bool _flashing = false;
    std::vector<Color> _colors;
};

}  // namespace AI_Enemy::Weapon
}  // namespace halvorn
