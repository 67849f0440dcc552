/*
 * Takes a follower out of the trail when the player's alive value changes. The component listens
 * while it is enabled and acts only if its civilian is following at that moment. The new value is
 * not read, so a change in either direction has the same effect.
 */
#include "game/civilians/CivilianPlayerChecker.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianCollectCollider.h"
#include "game/civilians/CivilianTrail.h"
#include "game/framework/BoolRef.h"

namespace halvorn {

void CivilianPlayerChecker::Reflect(TypeBuilder<CivilianPlayerChecker>& builder) {
    builder.Field("AIController", &CivilianPlayerChecker::AIController)
        .Field("CollectColliderController", &CivilianPlayerChecker::CollectColliderController)
        .Field("IsPlayerAlive", &CivilianPlayerChecker::IsPlayerAlive);
}

void CivilianPlayerChecker::OnEnable() {
    // A token already held means the handler is registered, so enabling twice does not make it run
    // twice per change.
    if (IsPlayerAlive == nullptr || !_subscription.IsNone()) return;
    _subscription =
        IsPlayerAlive->OnValueChanged.Subscribe([this] { OnPlayerAliveChanged(); }, GetHandleId());
}

void CivilianPlayerChecker::OnDisable() {
    if (IsPlayerAlive != nullptr) IsPlayerAlive->OnValueChanged.Unsubscribe(_subscription);
    _subscription = {};
}

void CivilianPlayerChecker::OnPlayerAliveChanged() {
    CivilianAIController* civilian = AIController.Get();
    if (civilian == nullptr || !civilian->CurrentStateIs(CivilianStates::FollowPlayer)) return;
    civilian->ChangeState(CivilianStates::Fear);
    // While the flag is set the collect collider ignores touches, so the civilian could not be
    // picked up again.
    if (CivilianCollectCollider* collect = CollectColliderController.Get()) collect->SetIsCollected(false);
    CivilianTrail::Of(GetWorld()).RemoveCivilianFromFollow(*civilian);
    civilian->GetTransform().SetParent(nullptr);
}

}  // namespace halvorn
