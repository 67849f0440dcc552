#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/combat/DamageType.h"
#include "game/weapons/ContactAttack.h"
#include "game/weapons/ContactHittables.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;
class GameObject;

// The flame thrower. Starting grows the flame, and only a grown flame burns (its volume switches on when
// the growth ends); stopping shrinks it and puts it out. What enters the flame takes one blow of the
// flame's DamageType, then plain blows once per fire interval while it stays. The tick keeps running
// across bursts, so stopping and starting again never buys an early blow.
class ContinuousAttack : public ContactAttack {
public:
    static constexpr float GROW_TIME = 0.5f;    // seconds
    static constexpr float SHRINK_TIME = 1.0f;  // seconds

    Ref<GameObject> FireObject;
    Ref<GameObject> FireObjectCollider;
    halvorn::DamageType DamageType = halvorn::DamageType::None;
    ContactHittables Hittables;

    static void Reflect(TypeBuilder<ContinuousAttack>& builder);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Repeats while burning are ignored.
    void StartAttack() override;
    void StopAttack();
    bool IsAttacking() const { return _isAttacking; }

    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

private:
    void SetFlameScale(float scale);
    void PutOut();

    bool _isAttacking = false;
    TweenHandle _scaleTween;
    float _elapsedTime = 0.0f;
    float _fireRate = 0.0f;
};

}  // namespace halvorn
