/*
 * Keeps an enemy behind its shield for a limited time. OnStart raises the shield and sets Immortal
 * on the health, OnUpdate turns toward the threat and goes to Idle when the time is up, and OnEnd
 * lowers the shield. Immortal outlasts the state: it is cleared in Recover, which normally runs
 * 0.35 s after OnEnd.
 */
#include "game/agents/enemies/actions/EnemyShieldCover.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/animators/ShieldEnemyAnimator.h"
#include "game/combat/HealthBase.h"
#include "game/framework/BoolRef.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::StateActions {

namespace {
constexpr size_t SEARCH_CAPACITY = 8;
}

void EnemyShieldCover::OnStart() {
    auto* shield = dynamic_cast<ShieldEnemyAnimator*>(Animator());
    // Held as a Ref so that OnEnd lowers the shield on the same animator, if it still exists; with
    // another animator type the cover runs without the pose.
    _animator = shield != nullptr ? shield->Handle<ShieldEnemyAnimator>() : Ref<ShieldEnemyAnimator>();
    if (shield != nullptr) shield->SetShieldCover(true);
    _isCovering = true;
    // A cover cut short by the pool never got its recovery; every cover starts from the beginning.
    _elapsedCoverTime = 0.0f;
    if (EnemyHealth* health = Refs().Health.Get()) health->Immortal = true;
}

void EnemyShieldCover::OnUpdate() {
    if (!_isCovering) return;
    _elapsedCoverTime += DeltaTime();
    FaceThreat();
    if (_elapsedCoverTime > MAX_DURATION) ChangeState(EnemyStates::Idle);
}

void EnemyShieldCover::OnEnd() {
    if (ShieldEnemyAnimator* shield = _animator.Get()) {
        shield->SetShieldCover(false);
        shield->ActiveIdle();
    }
    EnemyAIController* controller = Controller();
    // The delayed recovery needs an active controller to run on. Without one it happens at once,
    // or the enemy would stay immortal.
    if (controller != nullptr && controller->GetGameObject().ActiveInHierarchy()) {
        controller->StartRoutine(RecoverLater());
    } else {
        Recover();
    }
}

Routine EnemyShieldCover::RecoverLater() {
    co_await WaitSeconds{RECOVERY};
    Recover();
}

void EnemyShieldCover::Recover() {
    if (EnemyHealth* health = Refs().Health.Get()) health->Immortal = false;
    _elapsedCoverTime = 0.0f;
    _isCovering = false;
}

// Picks what to face in falling priority: the current target, the static target, then a search
// within DetectRadius plus 5, so a DetectRadius of 8 looks 13 units far. Null means there is
// nothing to face and leaves the rotation alone.
const ::halvorn::Transform* EnemyShieldCover::Threat() const {
    if (const HealthBase* target = Cache().CurrentTarget.Get()) return &target->GetTransform();
    if (const ::halvorn::Transform* point = Cache().CurrentStaticTarget.Get()) return point;
    const PhysicsWorld* physics = Physics();
    const ::halvorn::Transform* self = Self();
    const EnemyAIController* controller = Controller();
    if (physics == nullptr || self == nullptr || controller == nullptr || Refs().Config == nullptr)
        return nullptr;
    std::array<Collider*, SEARCH_CAPACITY> found{};
    const size_t count =
        physics->OverlapSphere(self->Position(), Refs().Config->DetectRadius + SEARCH_EXTRA_RADIUS, found,
                               Refs().TargetLayers, QueryTriggers::Ignore);
    const bool playerOutside = Refs().PlayerOutsideToBase != nullptr && Refs().PlayerOutsideToBase->Value();
    for (size_t i = 0; i < count; ++i) {
        // With the player outside the base the first collider found will do; otherwise only one
        // whose health the controller counts as a soldier is accepted.
        if (playerOutside) return &found[i]->GetTransform();
        const auto* health = found[i]->GetGameObject().GetComponent<HealthBase>();
        if (health != nullptr && controller->IsSoldier(*health)) return &found[i]->GetTransform();
    }
    return nullptr;
}

void EnemyShieldCover::FaceThreat() {
    const ::halvorn::Transform* threat = Threat();
    ::halvorn::Transform* self = Self();
    if (threat == nullptr || self == nullptr) return;
    // Pitch and roll are cleared first; the factor of 1 below then turns the full way in one call.
    self->SetLocalEulerAngles({0.0f, self->LocalEulerAngles().y, 0.0f});
    TurnTowards(DirectionTo(FlatPosition(), threat->Position()), 1.0f);
}

}  // namespace halvorn::AI_Enemy::StateActions
