/*
 * Gives a marching enemy its goal: OnStart launches a routine that, after a short wait, draws a
 * turret point into the shared cache and requests a path, and the path callback stores the
 * corners. OnUpdate changes to Attack once the cache says the target is reached and the brain
 * allows a strike. Nothing here moves the enemy.
 */
#include "game/agents/enemies/actions/EnemyBaseAttack.h"

#include "engine/nav/Seeker.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/services/RemoteManager.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyBaseAttack::OnStart() {
    // The field variants' Attack state holds this action too, so it can start with a point already
    // chosen; then there is no second draw or path request.
    if (Cache().CurrentStaticTarget.Get() != nullptr) return;
    if (Refs().Config != nullptr) Cache().CurrentSpeed = Refs().Config->WalkSpeed;
    if (EnemyAIController* controller = Controller()) controller->StartRoutine(ChooseTargetLater());
}

void EnemyBaseAttack::OnUpdate() {
    if (Cache().ReachTarget && _brain->CanAttack()) ChangeState(EnemyStates::Attack);
}

::halvorn::Transform* EnemyBaseAttack::ChooseTurretTarget(const ITurretHolder& holder,
                                                          ::halvorn::World& world) {
    Random& random = world.GetRandom();
    const size_t active = holder.TurretCount(true);
    const size_t inactive = holder.TurretCount(false);
    if (active == 0 && inactive == 0) return nullptr;
    // With turrets of both kinds and a chance of 70, a draw below 70 takes an unlocked one and any
    // other a locked one. If one kind is missing, the other is used without a draw.
    bool useActive = inactive == 0;
    if (active > 0 && inactive > 0)
        useActive = random.Range(0, 100) < RemoteManager::Of(world).ProbabilityOfEnemyWalkingToUnlockedTurret;
    const size_t count = useActive ? active : inactive;
    // The index counts within the chosen group, which has at least one turret at this point.
    return holder.EnemyPoint(useActive, random.NextBelow(static_cast<uint32_t>(count)));
}

Routine EnemyBaseAttack::ChooseTargetLater() {
    co_await WaitSeconds{CHOOSE_DELAY};
    EnemyAIController* controller = Controller();
    // Something else gave the enemy a place to go meanwhile (a landmine lured it): a turret chosen now
    // would take its path away from it.
    if (controller == nullptr || Cache().CurrentStaticTarget.Get() != nullptr) co_return;
    const ITurretHolder* holder = controller->TurretHolder.Get();
    ::halvorn::Transform* target =
        holder != nullptr ? ChooseTurretTarget(*holder, controller->GetWorld()) : nullptr;
    // No turret: no target and no path; the next march tries again.
    if (target == nullptr) co_return;
    Cache().CurrentStaticTarget = Ref<::halvorn::Transform>(target, target->GetGameObject().GetHandleId());
    RequestPath();
}

void EnemyBaseAttack::RequestPath() {
    Seeker* seeker = Refs().AISeeker.Get();
    const ::halvorn::Transform* self = Self();
    const ::halvorn::Transform* target = Cache().CurrentStaticTarget.Get();
    if (seeker == nullptr || self == nullptr || target == nullptr) return;
    std::weak_ptr<EnemyBrain> weakBrain = _brain;
    seeker->RequestPath(self->Position(), target->Position(), [weakBrain](PathResult result) {
        const std::shared_ptr<EnemyBrain> brain = weakBrain.lock();
        // The empty check must come before back(), which needs at least one corner.
        if (!brain || result.Error || result.Corners.empty()) return;
        // Read again from the cache, because the target may have been cleared while the path was
        // being computed.
        const ::halvorn::Transform* point = brain->EnemyCache.CurrentStaticTarget.Get();
        EnemyAIController* controller = brain->Refs.Controller.Get();
        if (point == nullptr || controller == nullptr) return;
        // Enemies spread along the line in front of the turret instead of queueing on one spot.
        result.Corners.back() =
            point->Position() + point->Right() * controller->GetWorld().GetRandom().Range(-SPREAD, SPREAD);
        brain->EnemyCache.CurrentPath = std::move(result.Corners);
        // A new path starts at its first corner; an index left from a longer one could lie past
        // the end.
        brain->EnemyCache.CurrentPathIndex = 0;
    });
}

}  // namespace halvorn::AI_Enemy::StateActions
