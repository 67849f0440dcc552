#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/combat/DamageReactionControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class Rigidbody;
class Transform;

// How an enemy answers the special hits: fire burns it for a while, a knock-back slides it away from the
// hit (stopped by walls). Jump-backs and poison leave it alone, and it replaces the poison ticking, so
// standing in poison never hurts it.
class EnemyDamageReaction : public DamageReactionControllerCore {
public:
    // Shown while burning. Until the renderer has particle systems, an effect plays while its object is
    // active.
    std::vector<Ref<GameObject>> FireParticles;
    Ref<Rigidbody> Rb;
    // The enemy's root, which the knock-back moves.
    Ref<Transform> EnemyParent;
    Ref<HealthBase> Health;
    uint32_t WallControlLayer = 0;
    bool CanKnockBack = true;

    static void Reflect(TypeBuilder<EnemyDamageReaction>& builder);

    bool IsFiring() const { return _isFiring; }

    // Burning; replaces the poison ticking.
    void OnUpdate() override;
    // Puts the fire out without touching the particles, and leaves IsInPoison as it was.
    void OnDisable() override;

protected:
    void JumpBack() override {}
    void KnockBack(Vector3 hitDirection, bool isAlive) override;
    void Poison() override {}
    void Fire(float damage) override;

private:
    void StopFire();
    void PlayFireParticles(bool play);

    float _currentFireDuration = 0.0f;
    float _elapsedFireDuration = 0.0f;
    float _fireDamage = 0.0f;
    bool _isFiring = false;
    TweenHandle _slide;
};

}  // namespace halvorn
