/*
 * Drives a flame through grow, burn and shrink, and deals its damage. StartAttack and StopAttack
 * share one scale tween, whose completion switches the objects on or off. Contact events strike a
 * target on entry and keep Hittables current, while OnUpdate strikes everything listed whenever
 * the tick comes due. The attacking flag gates that tick, not the tween.
 */
#include "game/weapons/ContinuousAttack.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "game/combat/IHittable.h"

namespace halvorn {

void ContinuousAttack::Reflect(TypeBuilder<ContinuousAttack>& builder) {
    builder.Base<ContactAttack>()
        .Field("FireObject", &ContinuousAttack::FireObject)
        .Field("FireObjectCollider", &ContinuousAttack::FireObjectCollider)
        .Field("DamageType", &ContinuousAttack::DamageType)
        .Operation("StopAttack", &ContinuousAttack::StopAttack);
}

void ContinuousAttack::OnEnable() {
    _scaleTween.Kill();
    SetFlameScale(0.0f);
    // Read only here, so a changed interval takes effect at the next enable.
    _fireRate = FireInterval();
}

void ContinuousAttack::OnDisable() {
    // Put away at once: a shrink left running would outlive the hidden weapon.
    _scaleTween.Kill();
    if (_isAttacking) PutOut();
    SetFlameScale(0.0f);
    if (GameObject* flame = FireObject.Get()) flame->SetActive(false);
    if (GameObject* volume = FireObjectCollider.Get()) volume->SetActive(false);
}

void ContinuousAttack::StartAttack() {
    if (_isAttacking) return;
    // A shrink still running would otherwise reach its end and switch the relit flame off.
    _scaleTween.Kill();
    SetFlameScale(0.0f);
    GameObject* flame = FireObject.Get();
    if (flame != nullptr) {
        flame->SetActive(true);
        _scaleTween = NodeTweens::Scale(GetWorld().Tweens(), flame->GetTransform(), 1.0f, GROW_TIME)
                          .OnComplete([volume = FireObjectCollider] {
                              // The callback holds a handle, not this component, so an object
                              // freed during the growth is simply skipped.
                              if (GameObject* object = volume.Get()) object->SetActive(true);
                          });
    }
    _isAttacking = true;
}

void ContinuousAttack::StopAttack() {
    if (!_isAttacking) return;
    // A growth left running would finish after the stop and switch the burning volume on.
    _scaleTween.Kill();
    if (GameObject* flame = FireObject.Get()) {
        _scaleTween = NodeTweens::Scale(GetWorld().Tweens(), flame->GetTransform(), 0.0f, SHRINK_TIME)
                          .OnComplete([flameRef = FireObject, volume = FireObjectCollider] {
                              if (GameObject* object = flameRef.Get()) object->SetActive(false);
                              if (GameObject* object = volume.Get()) object->SetActive(false);
                          });
    }
    // Ticks end at once, while the flame is still shrinking.
    PutOut();
}

void ContinuousAttack::PutOut() {
    _isAttacking = false;
    Hittables.Clear();
}

void ContinuousAttack::OnUpdate() {
    if (!_isAttacking) return;
    // Time counts while burning even with nothing listed, so a new arrival may get its first plain
    // blow well before a full interval has passed.
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    if (_elapsedTime < _fireRate) return;
    // The overshoot is dropped: with an interval of 0.25 and frames of 0.1, the blow lands at 0.3
    // and counting restarts from 0, not 0.05.
    _elapsedTime = 0.0f;
    // Each target is struck at its point nearest the player's body.
    const Collider* body = PlayerBody();
    const Vector3 from = body != nullptr ? body->GetTransform().Position() : PlayerPosition();
    Hittables.ForEachAlive([&](IHittable& target, const Collider& touching) {
        Strike(target, touching.ClosestPoint(from), DamageType::None);
    });
}

void ContinuousAttack::OnContactEnter(Collider& other) {
    IHittable* target = HittableOf(other);
    if (target == nullptr) return;
    Strike(*target, other.ClosestPoint(PlayerPosition()), DamageType);
    Hittables.Add(*target, other);
}

void ContinuousAttack::OnContactExit(Collider& other) {
    if (IsOnAttackLayer(other)) Hittables.RemoveOne(other);
}

void ContinuousAttack::SetFlameScale(float scale) {
    if (GameObject* flame = FireObject.Get()) flame->GetTransform().SetLocalScale(Vector3::One() * scale);
}

}  // namespace halvorn
