/*
 * Plays out an enemy's hits and death and undoes the traces when the object is disabled. OnDied
 * changes the state and the count first, then greys the body, triggers the clip, starts the throw
 * and tells the lure. The throw is a tween sequence whose end returns the enemy to the pool. Saved
 * colours, the body's kinematic flag and the tween handles carry what OnDisable needs to restore
 * or stop, so a new effect of dying needs its counterpart there.
 */
#include "game/agents/enemies/EnemyHealth.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/enemies/AliveEnemyCounter.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/IEnemyLure.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/framework/TransformRef.h"
#include "game/presentation/effects/MaterialFX.h"

namespace halvorn {

namespace {

constexpr const char* BASE_COLOR = "_BaseColor";
constexpr float MIN_PUSH_DISTANCE = 0.00001f;
constexpr Color HIT_FLASH_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float HIT_FLASH_SECONDS = 0.12f;

}  // namespace

void EnemyHealth::Reflect(TypeBuilder<EnemyHealth>& builder) {
    builder.Base<HealthBase>()
        .Field("Controller", &EnemyHealth::Controller)
        .Field("AliveEnemyCount", &EnemyHealth::AliveEnemyCount)
        .Field("DamageParticle", &EnemyHealth::DamageParticle)
        .Field("Renderers", &EnemyHealth::Renderers)
        .Field("DeadColor", &EnemyHealth::DeadColor)
        .Field("HitFlash", &EnemyHealth::HitFlash)
        .Field("PlayerTransform", &EnemyHealth::PlayerTransform)
        .Field("Animator", &EnemyHealth::Animator)
        .Field("ForceOnDeath", &EnemyHealth::ForceOnDeath)
        .Operation("KillEnemy", &EnemyHealth::KillEnemy);
}

// Whatever a death or a cover left behind must not come back with the next use from the pool.
void EnemyHealth::OnDisable() {
    // Does nothing if the body was never greyed, so an enemy disabled alive keeps its colours.
    PaintBody(false);
    // The reference is set only when a death movement froze the body; otherwise its kinematic flag
    // is left alone.
    if (Rigidbody* body = _frozenBody.Get()) body->SetKinematic(_bodyWasKinematic);
    _frozenBody = {};
    _currentTargetLandmine = {};
    Immortal = false;
    _turn.Kill();
    _deathMovement.Kill();
}

void EnemyHealth::KillEnemy() {
    Damage(KILL_DAMAGE, 0.0f, Vector3::Up(), GetTransform().Position());
}

void EnemyHealth::SetLandMine(IEnemyLure* landmine) {
    // The interface itself gives no handle, so the cast goes across to the component that
    // implements it. Null, or a lure that is no component, clears the stored one, and a new lure
    // replaces the last.
    auto* component = dynamic_cast<Component*>(landmine);
    _currentTargetLandmine = component != nullptr ? component->Handle<IEnemyLure>() : Ref<IEnemyLure>();
}

void EnemyHealth::OnTakeDamage(Vector3 hitPoint) {
    if (EnemyAnimatorCore* animator = Animator.Get()) animator->TriggerTakeHit();
    // The killing hit gives no flash, since the body is about to turn grey.
    if (MaterialFX* flash = HitFlash.Get(); flash != nullptr && IsAlive())
        flash->FlickMaterial(HIT_FLASH_COLOR, 1, HIT_FLASH_SECONDS);
    if (DamageParticle == nullptr) return;
    Transform* parent = nullptr;
    // The particle hangs on the enemy and moves with it; without a controller it is spawned with
    // no parent.
    if (EnemyAIController* controller = Controller.Get()) parent = &controller->GetTransform();
    GetWorld().Pool().Spawn(*DamageParticle, hitPoint, Quaternion::Identity(), parent);
}

void EnemyHealth::EnterDeath() {
    if (EnemyAIController* controller = Controller.Get()) controller->ChangeState(EnemyStates::Death);
    AliveEnemyCounter::Remove(AliveEnemyCount);
}

void EnemyHealth::OnDied(float force, Vector3) {
    EnterDeath();
    // The grey of the dead must not be undone by a flash ending later.
    if (MaterialFX* flash = HitFlash.Get()) flash->StopFlicker();
    PaintBody(true);
    if (EnemyAnimatorCore* animator = Animator.Get()) animator->TriggerDeath();
    if (ForceOnDeath) StartDeathMovement(force);
    NotifyLure();
}

void EnemyHealth::NotifyLure() {
    IEnemyLure* landmine = _currentTargetLandmine.Get();
    // Cleared before the call, so a further notice, even one raised from inside OnEnemyDied, finds
    // no lure. It is cleared too when the controller is gone and nobody is told.
    _currentTargetLandmine = {};
    EnemyAIController* controller = Controller.Get();
    if (landmine != nullptr && controller != nullptr) landmine->OnEnemyDied(*controller);
}

// The living colours are taken when the body greys, so a renderer recoloured after it was made still
// comes back as it was.
void EnemyHealth::PaintBody(bool dead) {
    if (dead) {
        _aliveColors.clear();
        for (const auto& renderer : Renderers) {
            const MeshRenderer* part = renderer.Get();
            // White only fills the place of a destroyed renderer, so that the colours keep the
            // same indexes as Renderers.
            _aliveColors.push_back(part != nullptr ? part->BaseColor : Color::White());
        }
    } else if (_aliveColors.empty()) {
        return;
    }
    // Both lengths are checked because Renderers is a public field and may have changed size since
    // the colours were saved.
    for (size_t i = 0; i < Renderers.size() && i < _aliveColors.size(); ++i) {
        if (MeshRenderer* part = Renderers[i].Get())
            part->SetColor(BASE_COLOR, dead ? DeadColor : _aliveColors[i]);
    }
    // An empty list marks the body as not greyed, which makes a second restore do nothing.
    if (!dead) _aliveColors.clear();
}

void EnemyHealth::StartDeathMovement(float force) {
    EnemyAIController* controller = Controller.Get();
    if (controller == nullptr) return;
    Transform& node = controller->GetTransform();
    const Vector3 position = node.Position();
    const Transform* player = PlayerTransform != nullptr ? PlayerTransform->Value() : nullptr;
    const Vector3 playerPosition = player != nullptr ? player->Position() : position;
    const Vector3 away = position - playerPosition;
    // Too short a distance has no usable direction. With no player, or one on the same spot, the
    // push is zero and the enemy jumps in place.
    const Vector3 push = away.Length() > MIN_PUSH_DISTANCE ? away.Normalized() : Vector3::Zero();

    // The body follows the tweens instead of pushing against the ground while it sinks.
    if (auto* body = controller->GetComponent<Rigidbody>(); body != nullptr && !_frozenBody.Get()) {
        _frozenBody = body->Handle<Rigidbody>();
        _bodyWasKinematic = body->IsKinematic();
        body->SetKinematic(true);
    }
    TweenManager& tweens = GetWorld().Tweens();
    // A restart must end the earlier tweens, or two sets would move the same node.
    _turn.Kill();
    _deathMovement.Kill();
    if (player != nullptr) _turn = NodeTweens::LookAt(tweens, node, playerPosition, TURN_DURATION);
    // Bound to this use: a second return, after the enemy went back and out again, must not take it.
    const Ref<GameObject> enemy = controller->GetGameObject().Handle().Leased();
    // The callback holds the world and the leased handle but not this component, so it reads none
    // of its members when it runs.
    World* world = &GetWorld();
    // The turn runs beside this sequence, not in it. For a force of 10, the push is 10 / 5 = 2
    // units: an enemy at x = 3 with the player at x = 0 lands at x = 5 after 1 second, then sinks
    // for 3, and goes back after 4 seconds in all.
    _deathMovement = tweens.CreateSequence();
    _deathMovement
        .Append(
            NodeTweens::Jump(tweens, node, position + push * (force / 5.0f), JUMP_POWER, 1, JUMP_DURATION))
        .Append(NodeTweens::MoveY(tweens, node, SINK_HEIGHT, SINK_DURATION).SetEase(Ease::InQuad))
        .OnComplete([world, enemy] {
            if (GameObject* object = enemy.Get()) world->Pool().Return(*object);
        });
}

}  // namespace halvorn
