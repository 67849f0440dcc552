#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/LiveListed.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/combat/HealthBase.h"

namespace halvorn {

class EnemyAIController;
class EnemyAnimatorCore;
class IEnemyLure;
class IntRef;
class MaterialFX;
class MeshRenderer;
class ObjectTemplate;
class Rigidbody;
class TransformRef;

// An enemy's health. Dying sends the enemy into its Death state, counts it off the living, greys its
// body, plays the death clip, throws it away from the player and sinks it into the ground, after
// which it goes back to the pool.
class EnemyHealth : public HealthBase, public LiveListed<EnemyHealth> {
public:
    static constexpr float KILL_DAMAGE = 999.0f;
    static constexpr float TURN_DURATION = 0.2f;
    static constexpr float JUMP_POWER = 1.5f;
    static constexpr float JUMP_DURATION = 1.0f;
    static constexpr float SINK_HEIGHT = -2.0f;
    static constexpr float SINK_DURATION = 3.0f;

    Ref<EnemyAIController> Controller;
    IntRef* AliveEnemyCount = nullptr;
    const ObjectTemplate* DamageParticle = nullptr;
    // The body's parts, greyed while dead.
    std::vector<Ref<MeshRenderer>> Renderers;
    Color DeadColor{0.35f, 0.35f, 0.35f, 1.0f};
    // Flashes the body at each hit it lives through.
    Ref<MaterialFX> HitFlash;
    TransformRef* PlayerTransform = nullptr;
    Ref<EnemyAnimatorCore> Animator;
    bool ForceOnDeath = true;

    static void Reflect(TypeBuilder<EnemyHealth>& builder);

    void OnDisable() override;

    void KillEnemy();
    void SetLandMine(IEnemyLure* landmine);

    void OnDied(float force, Vector3 direction) override;

protected:
    void OnTakeDamage(Vector3 hitPoint) override;
    // The steps every enemy death shares: the Death state, the count and the lure.
    void EnterDeath();
    // Tells the landmine that lured this enemy, once.
    void NotifyLure();

private:
    void PaintBody(bool dead);
    void StartDeathMovement(float force);

    std::vector<Color> _aliveColors;
    Ref<Rigidbody> _frozenBody;
    bool _bodyWasKinematic = false;
    Ref<IEnemyLure> _currentTargetLandmine;
    TweenHandle _turn;
    Sequence _deathMovement;
};

}  // namespace halvorn
