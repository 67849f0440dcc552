#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IPlayerWeaponSource;
class PlayerAnimatorCurrentWeaponSetter;
class PlayerMovement;
class Rigidbody;

// Feeds the player's animator: the movement as a blend relative to the facing (strafing and
// backpedalling while a target is faced, plain running otherwise), the current weapon's attack
// parameters, and the animation events that tell the weapons when a swing or a throw lands.
class PlayerAnimationController : public Component {
public:
    static constexpr int32_t VECTOR_X = Animator::StringToHash("VectorX");
    static constexpr int32_t VECTOR_Z = Animator::StringToHash("VectorZ");
    static constexpr int32_t IDLE_HIT = Animator::StringToHash("IdleHit");
    static constexpr int32_t HIT = Animator::StringToHash("Hit");
    static constexpr int32_t IS_MINIGUN_SHOOTING = Animator::StringToHash("IsMinigunShooting");
    static constexpr int32_t KATANA_ATTACK_INDEX = Animator::StringToHash("KatanaAttackIndex");
    static constexpr int32_t KATANA_SWINGS = 4;
    static constexpr int32_t MINIGUN_WEAPON = 4;
    static constexpr int32_t KATANA_WEAPON = 6;
    // Below this the body counts as standing, whatever the stick says.
    static constexpr float MOVING_SPEED = 0.05f;
    static constexpr float FORCE_IDLE_FADE = 0.3f;  // seconds

    Ref<Rigidbody> Body;
    // The katana's next swing, 0 to KATANA_SWINGS - 1; the katana attack moves it on.
    int32_t KatanaAttackNumber = 0;
    Ref<halvorn::PlayerMovement> PlayerMovement;
    Ref<halvorn::PlayerAnimatorCurrentWeaponSetter> PlayerAnimatorCurrentWeaponSetter;
    Ref<IPlayerWeaponSource> WeaponSelectorController;
    ResponseList MeleeAttackStart;
    ResponseList MeleeAttackStop;
    ResponseList ShurikenAttackStart;

    static void Reflect(TypeBuilder<PlayerAnimationController>& builder);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void TriggerHit();
    void StopHit();
    void SetIdle();
    void SetNormalRunning();
    void SetUpdateAnimationAutomatically(bool updateAnimations);
    // While the player works a turret its character stands still, even though the body may still slide.
    void ForceIdle(bool isEnabled);
    // The active weapon's target selector calls this whenever its target changes.
    void CheckIdleHit(bool hasCurrentTarget);
    // Moves KatanaAttackNumber on, 0, 1, 2, 3 and round again.
    void AdvanceKatanaAttack();

    void MeleeAttackBegin();
    void MeleeAttackEnd();
    void ShurikenAttackBegin();

private:
    void SetBlend(float x, float z);
    bool HasTarget() const;
    int32_t WeaponNumber() const;

    Ref<Animator> _animator;
    bool _isForceIdleEnabled = false;
    bool _updateAnimations = true;
    TweenHandle _forceIdleSequence;
};

}  // namespace halvorn
