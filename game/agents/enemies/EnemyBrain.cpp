/*
 * Holds an enemy's working memory and turns its tuning data into weapon damage, reach and health.
 * While the controller is enabled, a subscription to the base level reruns UpdateCurrentValues at
 * each change; disabling removes it. The values are worked out from the data tables each time, so
 * the remote multipliers do not pile up over repeated calls.
 */
#include "game/agents/enemies/EnemyBrain.h"

#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/weapons/EnemyAttackCore.h"
#include "game/framework/IntRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

EnemyBrain::EnemyAIReferences::EnemyAIReferences(EnemyAIController& ai, ::halvorn::Transform& transform,
                                                 Rigidbody* rb)
    : AIReferenceData(ai, transform, rb), Controller(ai.Handle<EnemyAIController>()) {}

double EnemyBrain::Now() const {
    const EnemyAIController* controller = Refs.Controller.Get();
    return controller != nullptr ? controller->GetWorld().GetTime().GameTime() : 0.0;
}

bool EnemyBrain::CanAttack() const {
    return EnemyCache.TimeStamp <= Now() && !EnemyCache.IsAttacking;
}

void EnemyBrain::OnControllerEnabled() {
    // Runs before the subscription check, since the level may have changed while nobody was
    // listening. A second call without a disable only refreshes the values and keeps the one
    // subscription.
    UpdateCurrentValues();
    IntRef* level = Refs.Config != nullptr ? Refs.Config->BaseLevel : nullptr;
    if (level == nullptr || !_levelSubscription.IsNone()) return;
    // Dropped with the controller if it is destroyed without being disabled first.
    const EnemyAIController* controller = Refs.Controller.Get();
    _levelSubscription = level->OnValueChanged.Subscribe(
        [this] { UpdateCurrentValues(); }, controller != nullptr ? controller->GetHandleId() : HandleId{});
}

void EnemyBrain::OnControllerDisabled() {
    IntRef* level = Refs.Config != nullptr ? Refs.Config->BaseLevel : nullptr;
    if (level != nullptr && !_levelSubscription.IsNone())
        level->OnValueChanged.Unsubscribe(_levelSubscription);
    // Emptying the token lets the next enable subscribe again.
    _levelSubscription = {};
}

void EnemyBrain::ResetCache() {
    EnemyCache.CurrentTarget = {};
    EnemyCache.CurrentPath.reset();
    EnemyCache.CurrentStaticTarget = {};
    EnemyCache.ReachTarget = false;
    EnemyCache.IsAttacking = false;
    EnemyCache.CurrentPathIndex = 0;
}

void EnemyBrain::UpdateCurrentValues() {
    const StateManager* agent = Refs.AI.Get();
    if (Refs.Config == nullptr || agent == nullptr) return;
    const RemoteTuning& tuning = RemoteManager::Of(agent->GetWorld());
    // An empty damage table gives 0 here, and the weapons are still initialised with it. For
    // example, a table value of 10 and a multiplier of 1.5 give 15.
    const int32_t damage = Mathf::FloatToIntSaturating(tuning.EnemyDamageMultiplier *
                                                       static_cast<float>(Refs.Config->DamageForLevel(0)));
    if (auto* weapon = Refs.AttackController.Get())
        weapon->Initialize(Refs.TargetLayers, damage, Refs.Config->AttackRadius);
    for (const auto& additional : Refs.AdditionalWeapons) {
        if (auto* weapon = additional.Get())
            weapon->Initialize(Refs.TargetLayers, damage, Refs.Config->AttackRadius);
    }
    // An empty table leaves the health as authored.
    if (Refs.Config->Healths.empty()) return;
    if (EnemyHealth* health = Refs.Health.Get()) {
        health->SetMaxToHealth(Mathf::FloatToIntSaturating(
            tuning.EnemyHealthMultiplier * static_cast<float>(Refs.Config->HealthForLevel(0))));
    }
}

}  // namespace halvorn
