#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/combat/DamageReactionControllerCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class ObjectTemplate;
class Rigidbody;
class Transform;

// How the player answers the special hits: a jump-back throws it 10 units toward the world's back,
// whichever way the hit came from, and poison shows a cloud on it (at most one every two seconds).
// Fire and knock-backs leave it alone. Standing in poison hurts it through the base's ticking.
class PlayerDamageReaction : public DamageReactionControllerCore {
public:
    static constexpr float POISON_FX_SPAWN_RATE = 2.0f;  // seconds of real time

    Ref<Rigidbody> Rb;
    // The ragdoll's hip body, held still with the player's own while it flies.
    Ref<Rigidbody> Hips;
    Ref<Transform> PlayerParent;
    ObjectTemplate* PoisonReactionParticle = nullptr;

    static void Reflect(TypeBuilder<PlayerDamageReaction>& builder);

    // A jump cut short lands the bodies as its end would.
    void OnDisable() override;

protected:
    void JumpBack() override;
    void KnockBack(Vector3, bool) override {}
    void Poison() override;
    void Fire(float) override {}

private:
    void SetBodiesKinematic(bool kinematic) const;

    bool _isSpawned = false;
    TweenHandle _jump;
};

}  // namespace halvorn
