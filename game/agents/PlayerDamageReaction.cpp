/*
 * Throws the player back along an arc with a tween, and spawns a pooled effect for poison hits at
 * a limited rate. The player's body and the hips are kinematic exactly as long as a jump is meant
 * to run: JumpBack sets them, and either the landing callback or OnDisable releases them. A flag
 * that a delayed call clears holds back repeated poison effects.
 */
#include "game/agents/PlayerDamageReaction.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

namespace {

constexpr float JUMP_BACK_DISTANCE = 10.0f;
constexpr float JUMP_BACK_LANDING_HEIGHT = 0.01f;
constexpr float JUMP_BACK_POWER = 2.0f;
constexpr float JUMP_BACK_SECONDS = 1.0f;

void SetKinematic(const Ref<Rigidbody>& body, bool kinematic) {
    if (Rigidbody* target = body.Get()) target->SetKinematic(kinematic);
}

}  // namespace

void PlayerDamageReaction::OnDisable() {
    DamageReactionControllerCore::OnDisable();
    // With no jump under way the bodies are left as they are, since a finished jump has already
    // released them.
    if (!_jump.IsActive()) return;
    _jump.Kill();
    SetBodiesKinematic(false);
}

void PlayerDamageReaction::JumpBack() {
    Transform* parent = PlayerParent.Get();
    if (parent == nullptr) {
        Log::Warning("The player's damage reaction has no PlayerParent; the jump back is skipped",
                     GetGameObject().Name());
        return;
    }
    // A second jump starts over from where the first has got to.
    _jump.Kill();
    // Physics must not move the bodies while the tween is placing their parent.
    SetBodiesKinematic(true);
    const Vector3 from = parent->Position();
    // The landing height is absolute, not relative to the start: a jump from (3, 1, 4) lands at
    // (3, 0.01, -6).
    const Vector3 landing{from.x, JUMP_BACK_LANDING_HEIGHT, from.z - JUMP_BACK_DISTANCE};
    // The callback carries copies of the two handles instead of this component, and SetKinematic
    // skips a body that is gone.
    _jump = NodeTweens::Jump(GetWorld().Tweens(), *parent, landing, JUMP_BACK_POWER, 1, JUMP_BACK_SECONDS)
                .OnComplete([rb = Rb, hips = Hips] {
                    SetKinematic(rb, false);
                    SetKinematic(hips, false);
                });
}

void PlayerDamageReaction::Poison() {
    // Hits inside the two-second window are dropped, not queued: of hits at 0, 0.5 and 2.1
    // seconds, the first and last show a cloud. The flag is set before the template is checked, so
    // a missing template also warns at most once per window.
    if (_isSpawned) return;
    _isSpawned = true;
    if (PoisonReactionParticle == nullptr) {
        Log::Warning("The player's damage reaction has no PoisonReactionParticle", GetGameObject().Name());
    } else {
        Transform& node = GetTransform();
        // Parented to this node so that the cloud follows the player; an empty handle from the
        // pool just means no cloud this time.
        if (Ref<GameObject> effect =
                GetWorld().Pool().Spawn(*PoisonReactionParticle, node.Position(), node.Rotation(), &node))
            effect->GetTransform().SetLocalPosition(Vector3::Zero());
    }
    // Real time, so that a slowed or paused game still lets the next cloud come.
    GetWorld().Tweens().DelayedCall(
        POISON_FX_SPAWN_RATE,
        [self = Handle<PlayerDamageReaction>()] {
            if (PlayerDamageReaction* reaction = self.Get()) reaction->_isSpawned = false;
        },
        TweenClock::Real);
}

void PlayerDamageReaction::SetBodiesKinematic(bool kinematic) const {
    SetKinematic(Rb, kinematic);
    SetKinematic(Hips, kinematic);
}

void PlayerDamageReaction::Reflect(TypeBuilder<PlayerDamageReaction>& builder) {
    builder.Base<DamageReactionControllerCore>()
        .Field("Rb", &PlayerDamageReaction::Rb)
        .Field("Hips", &PlayerDamageReaction::Hips)
        .Field("PlayerParent", &PlayerDamageReaction::PlayerParent)
        .Field("PoisonReactionParticle", &PlayerDamageReaction::PoisonReactionParticle);
}

}  // namespace halvorn
