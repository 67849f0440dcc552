/*
 * Starts a civilian up and moves it between its states. Init gathers the scene references into a
 * brain, registers the states that share it and schedules CompleteInit, which raises OnInit and
 * enables the collect collider. Requests made through WhenInitialized or SetStartState wait for
 * that moment, while SetFreedom and DebugChangeState act at once. OnDisable cuts the ties to the
 * trail and to running tweens, and OnDestroy ends the scheduled start.
 */
#include "game/civilians/CivilianAIController.h"

#include <string>

#include "engine/nav/Seeker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/civilians/CivilianBrain.h"
#include "game/civilians/CivilianData.h"
#include "game/civilians/CivilianGemStackArea.h"
#include "game/civilians/CivilianTrail.h"
#include "game/civilians/actions/CivilianFear.h"
#include "game/civilians/actions/CivilianFindMineArea.h"
#include "game/civilians/actions/CivilianFollowPlayer.h"
#include "game/civilians/actions/CivilianFreedom.h"
#include "game/civilians/actions/CivilianMineResource.h"
#include "game/civilians/actions/CivilianMoveTarget.h"
#include "game/civilians/actions/CivilianMovement.h"
#include "game/civilians/actions/CivilianUnloadResource.h"
#include "game/civilians/actions/CivilianWaitResourceCart.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"

namespace halvorn {

void CivilianAIController::Reflect(TypeBuilder<CivilianAIController>& builder) {
    builder.Base<StateManager>()
        .Field("Animator", &CivilianAIController::Animator)
        .Field("GemStackArea", &CivilianAIController::GemStackArea)
        .Field("AISeeker", &CivilianAIController::AISeeker)
        .Field("ConfigData", &CivilianAIController::ConfigData)
        .Field("BaseLevel", &CivilianAIController::BaseLevel)
        .Field("FearOnAwake", &CivilianAIController::FearOnAwake)
        .Field("CollectCollider", &CivilianAIController::CollectCollider)
        .Operation("SetStartState", &CivilianAIController::SetStartState)
        .Operation("SetFreedom", &CivilianAIController::SetFreedom)
        .Operation("DebugChangeState", &CivilianAIController::DebugChangeState);
}

void CivilianAIController::Init() {
    // Without ConfigData no brain, states or delayed call are made, so CompleteInit is not reached
    // and actions queued through WhenInitialized stay waiting.
    if (ConfigData == nullptr) {
        EditorDebug::LogError("A civilian needs its ConfigData; it stays idle", &GetGameObject());
        return;
    }
    auto* body = GetComponent<Rigidbody>();
    CivilianBrain::CivilianAIReferences refs(*this, GetTransform(), body);
    refs.Animator = Animator;
    refs.CollectCollider = CollectCollider;
    // The capsule is optional: without it MoveCollider stays empty, and the brain checks that
    // handle before it switches the collider.
    if (auto* capsule = GetComponent<CapsuleCollider>()) refs.MoveCollider = capsule->Handle<Collider>();
    refs.AISeeker = AISeeker;
    refs.Config = ConfigData;
    refs.GemStackArea = GemStackArea;
    refs.BaseLevel = BaseLevel;
    // Has to be owned by a shared_ptr, since the brain takes a weak reference to itself when it
    // asks for a path. It must also exist before SetGeneralStates, because the actions are handed
    // this pointer when they are made.
    _brain = std::make_shared<CivilianBrain>(std::move(refs));
    SetGeneralStates();
    const Ref<CivilianAIController> self = Handle<CivilianAIController>();
    _initCall = GetWorld().Tweens().DelayedCall(
        INIT_DELAY,
        [self] {
            if (CivilianAIController* civilian = self.Get()) civilian->CompleteInit();
        },
        TweenClock::Real);
}

void CivilianAIController::SetGeneralStates() {
    using Actions = std::vector<std::shared_ptr<StateAction>>;
    // Makes a new CivilianMovement on each call, so no two states share one. Fear, FollowPlayer
    // and FindWorkArea are registered without it.
    const auto movement = [this] { return std::make_shared<CivilianMovement>(_brain); };
    RegisterState(CivilianStates::Fear, State(Actions{std::make_shared<CivilianFear>(_brain)}));
    RegisterState(CivilianStates::FollowPlayer,
                  State(Actions{std::make_shared<CivilianFollowPlayer>(_brain)}));
    RegisterState(CivilianStates::MoveTarget,
                  State(Actions{std::make_shared<CivilianMoveTarget>(_brain), movement()}));
    RegisterState(CivilianStates::FindWorkArea,
                  State(Actions{std::make_shared<CivilianFindMineArea>(_brain)}));
    RegisterState(CivilianStates::MineResource,
                  State(Actions{std::make_shared<CivilianMineResource>(_brain), movement()}));
    RegisterState(CivilianStates::WaitResourceCart,
                  State(Actions{std::make_shared<CivilianWaitResourceCart>(_brain), movement()}));
    RegisterState(CivilianStates::UnloadResource,
                  State(Actions{std::make_shared<CivilianUnloadResource>(_brain), movement()}));
    RegisterState(CivilianStates::Freedom,
                  State(Actions{std::make_shared<CivilianFreedom>(_brain), movement()}));
}

void CivilianAIController::CompleteInit() {
    // Set before the event, so that a subscriber calling WhenInitialized during OnInit has its
    // action run at once instead of subscribing to an event already being raised.
    _isInitialized = true;
    OnInit.Invoke();
    if (Collider* collect = CollectCollider.Get()) collect->SetEnabled(true);
    // Read after the event, so a subscriber can still clear it through SetFreedom, while a start
    // state chosen by a subscriber is replaced by Fear.
    if (FearOnAwake) {
        ChangeState(CivilianStates::Fear);
        SetActive(true);
    }
}

void CivilianAIController::WhenInitialized(std::function<void()> action) {
    if (_isInitialized) {
        action();
        return;
    }
    // One-shot: the subscription removes itself on its first call.
    auto token = std::make_shared<SubscriptionToken>();
    *token = OnInit.Subscribe(
        [this, token, action = std::move(action)] {
            // The token comes through a shared pointer because Subscribe returns it only after
            // this callback has been built.
            OnInit.Unsubscribe(*token);
            action();
        },
        GetHandleId());
}

void CivilianAIController::SetStartState(CivilianStates state) {
    // Leased, so a start state asked for before the civilian went back to the pool is dropped
    // instead of reaching its next use.
    const Ref<CivilianAIController> self = Handle<CivilianAIController>().Leased();
    WhenInitialized([self, state] {
        if (CivilianAIController* civilian = self.Get()) civilian->ChangeState(state);
    });
}

void CivilianAIController::SetFreedom() {
    if (CurrentStateIs(CivilianStates::Freedom)) return;
    // Keeps CompleteInit from putting a civilian that was freed during start-up back into Fear.
    FearOnAwake = false;
    ChangeState(CivilianStates::Freedom);
}

void CivilianAIController::DebugChangeState(CivilianStates state) {
    ChangeToRegisteredState(state);
}

void CivilianAIController::OnDisable() {
    // A civilian that goes back to the pool leaves the trail behind, and no snap into a slot follows it
    // into its next use.
    // Found, not made: a world being torn down gets no new module.
    if (auto* trail = GetWorld().FindModule<CivilianTrail>()) trail->RemoveCivilianFromFollow(*this);
    GetWorld().Tweens().KillTweensOf(&GetTransform());
}

// Ends the start-up call if it is still pending; OnDisable does not touch this handle.
void CivilianAIController::OnDestroy() {
    _initCall.Kill();
}

}  // namespace halvorn
