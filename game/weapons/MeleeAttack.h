#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/tween/Tween.h"
#include "game/weapons/ContactAttack.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Collider;
class PlayerAnimationController;

// The katana. A swing's animation event opens the blade for BLADE_TIME of real time (or until the swing's
// end event) and moves the swing number on; what the open blade enters takes one blow per entry.
class MeleeAttack : public ContactAttack {
public:
    static constexpr float BLADE_TIME = 0.5f;  // seconds of real time

    Ref<Collider> HitCollider;
    Ref<halvorn::PlayerAnimationController> PlayerAnimationController;
    ResponseList OnAttackStarted;
    ResponseList OnAttackStopped;

    static void Reflect(TypeBuilder<MeleeAttack>& builder);

    void OnEnable() override;
    void OnDisable() override;

    void StartAttack() override;
    void StopAttack();
    void OnContactEnter(Collider& other) override;

private:
    TweenHandle _closeBlade;
};

}  // namespace halvorn
