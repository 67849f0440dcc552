/*
 * Ties an enemy's brain, states and animator to the enabling and disabling of its scene object.
 * Init makes the brain from the reflected fields; OnEnable and OnDisable then reuse it, and do no
 * brain work until it exists. Enabling refreshes the strength, returns to Idle, unfreezes and
 * picks the target layers, while disabling clears the memory and drops the level subscription.
 * Freezing stops state ticks and animation together but leaves the current state in place.
 */
#include "game/agents/enemies/EnemyAIController.h"

#include "engine/anim/Animator.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/agents/StateHolderCore.h"
#include "game/agents/enemies/EnemyBrain.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/LayerMaskHelpers.h"

namespace halvorn {

void EnemyAIController::Reflect(TypeBuilder<EnemyAIController>& builder) {
    builder.Base<StateManager>()
        .Field("Health", &EnemyAIController::Health)
        .Field("TurretHolder", &EnemyAIController::TurretHolder)
        .Field("EnemyType", &EnemyAIController::EnemyType)
        .Field("StartOnEnable", &EnemyAIController::StartOnEnable)
        .Field("EnemyDontFollowPlayer", &EnemyAIController::EnemyDontFollowPlayer)
        .Field("AISeeker", &EnemyAIController::AISeeker)
        .Field("TargetLayers", &EnemyAIController::TargetLayers)
        .Field("EnemyLayers", &EnemyAIController::EnemyLayers)
        .Field("ProbLayer", &EnemyAIController::ProbLayer)
        .Field("PlayerLayers", &EnemyAIController::PlayerLayers)
        .Field("SoldierLayers", &EnemyAIController::SoldierLayers)
        .Field("Animator", &EnemyAIController::Animator)
        .Field("EnemyAttackController", &EnemyAIController::EnemyAttackController)
        .Field("AdditionalWeapons", &EnemyAIController::AdditionalWeapons)
        .Field("AdditionalWeaponControllers", &EnemyAIController::AdditionalWeaponControllers)
        .Field("ConfigData", &EnemyAIController::ConfigData)
        .Field("IsPlayerOutsideToBase", &EnemyAIController::IsPlayerOutsideToBase)
        .Field("StateHolder", &EnemyAIController::StateHolder)
        .Operation("FreezeEnemy", &EnemyAIController::FreezeEnemy)
        .Operation("UnFreezeEnemy", &EnemyAIController::UnFreezeEnemy)
        .Operation("StopChasingPlayer", &EnemyAIController::StopChasingPlayer)
        .Operation("ChangeTargetLayer", &EnemyAIController::ChangeTargetLayer);
}

void EnemyAIController::Init() {
    if (ConfigData == nullptr || StateHolder == nullptr) {
        EditorDebug::LogError("An enemy needs its ConfigData and StateHolder; it stays idle",
                              &GetGameObject());
        // With no brain made, the enable, disable and targeting methods return early at their own
        // null checks.
        return;
    }
    auto* body = GetComponent<Rigidbody>();
    _body = body != nullptr ? body->Handle<Rigidbody>() : Ref<Rigidbody>();
    EnemyBrain::EnemyAIReferences refs(*this, GetTransform(), body);
    refs.TargetLayers = TargetLayers;
    refs.EnemyLayers = EnemyLayers;
    refs.ProbLayers = ProbLayer;
    refs.AISeeker = AISeeker;
    refs.Animator = Animator;
    refs.Config = ConfigData;
    refs.PlayerOutsideToBase = IsPlayerOutsideToBase;
    refs.Health = Health;
    refs.AttackController = EnemyAttackController;
    refs.AdditionalWeapons = AdditionalWeaponControllers;
    _brain = std::make_shared<EnemyBrain>(std::move(refs));
    // An enable that came before the brain existed skipped this call, so the strength and the
    // level subscription are set up here.
    _brain->OnControllerEnabled();
    // The states must be registered before the change to Idle, because a change to an unknown key
    // leaves the agent without a state.
    StateHolder->SetStates(*this, _brain);
    ChangeState(EnemyStates::Idle);
}

void EnemyAIController::OnEnable() {
    if (StartOnEnable) SetActive(true);
    // StartOnEnable takes effect even before the brain exists; the rest has to wait for Init.
    if (!_brain) return;
    _brain->OnControllerEnabled();
    ChangeState(EnemyStates::Idle);
    UnFreezeEnemy();
    ChangeTargetLayer();
}

void EnemyAIController::OnDisable() {
    if (!_brain) return;
    // The cache is cleared before the change to Idle, so the state that ends inside ChangeState
    // already sees no target, no path and no running attack.
    _brain->ResetCache();
    _brain->OnControllerDisabled();
    ChangeState(EnemyStates::Idle);
}

void EnemyAIController::SetAnimationEnabled(bool enabled) {
    const EnemyAnimatorCore* animator = Animator.Get();
    if (animator == nullptr) return;
    // The type is written with its namespace because the member named Animator hides it inside
    // this class.
    if (auto* clips = animator->GetComponent<halvorn::Animator>()) clips->SetEnabled(enabled);
}

void EnemyAIController::FreezeEnemy() {
    SetActive(false);
    if (EnemyAnimatorCore* animator = Animator.Get()) animator->Freeze(true);
    SetAnimationEnabled(false);
}

// Turns the clips back on before lifting the freeze, the mirror of FreezeEnemy. It also activates
// the state machine, so OnEnable wakes the enemy through it even when StartOnEnable is off.
void EnemyAIController::UnFreezeEnemy() {
    SetActive(true);
    SetAnimationEnabled(true);
    if (EnemyAnimatorCore* animator = Animator.Get()) animator->Freeze(false);
}

bool EnemyAIController::IsSoldier(const HealthBase& target) const {
    return LayerMaskHelpers::Contains(SoldierLayers, target.GetGameObject().Layer());
}

bool EnemyAIController::IsPlayer(const HealthBase& target) const {
    return LayerMaskHelpers::Contains(PlayerLayers, target.GetGameObject().Layer());
}

void EnemyAIController::StopChasingPlayer() {
    if (!_brain) return;
    const HealthBase* target = _brain->EnemyCache.CurrentTarget.Get();
    // An enemy that is after a soldier keeps its target and its state.
    if (target == nullptr || !IsPlayer(*target)) return;
    _brain->EnemyCache.CurrentTarget = {};
    ChangeState(EnemyStates::Idle);
}

void EnemyAIController::ChangeTargetLayer() {
    if (!_brain) return;
    // A missing setting counts as off. With the default masks, off gives bits 7 and 28 and on
    // gives bit 28 alone; the result goes into the brain's copy, not into the controller's
    // TargetLayers field.
    const bool soldiersOnly = EnemyDontFollowPlayer != nullptr && EnemyDontFollowPlayer->Value();
    _brain->Refs.TargetLayers = soldiersOnly ? SoldierLayers : (SoldierLayers | PlayerLayers);
}

}  // namespace halvorn
