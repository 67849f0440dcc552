/*
 * Holds the references and cached data of one civilian, and offers the moves that combine them.
 * SetMiner and MoveToTarget store what the next state works with and switch the controller to it,
 * and SetPath fills the cached path when the seeker answers. The two movement modes are opposites:
 * one collider on, the other off, with the body kinematic only in follow mode.
 */
#include "game/civilians/CivilianBrain.h"

#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianStates.h"
#include "game/civilians/MiningAreaController.h"

namespace halvorn {

CivilianBrain::CivilianAIReferences::CivilianAIReferences(CivilianAIController& ai,
                                                          ::halvorn::Transform& transform, Rigidbody* rb)
    : AIReferenceData(ai, transform, rb), Controller(ai.Handle<CivilianAIController>()) {}

void CivilianBrain::CivilianCacheData::Reset() {
    CurrentPathIndex = 0;
    MineAreaController = {};
    CurrentWorkSpot = {};
    CurrentPath.reset();
    PlayerFollowTarget = {};
    ReachTarget = false;
    CanRotate = true;
}

void CivilianBrain::SetMiner(MiningAreaController& area) {
    Cache.MineAreaController = area.Handle<MiningAreaController>();
    // Area and colliders are set before the state change, so the new state already finds them on
    // entry.
    ActiveFollowMovement();
    if (auto* controller = Refs.Controller.Get()) controller->ChangeState(CivilianStates::FindWorkArea);
}

void CivilianBrain::MoveToTarget(Vector3 position, std::function<void()> onTargetReached) {
    SetPath(position);
    if (auto* controller = Refs.Controller.Get()) controller->ChangeState(CivilianStates::MoveTarget);
    // Written after the state change, so anything the leaving or entering state does to these two
    // fields is overridden.
    Cache.CanRotate = true;
    Cache.OnTargetReached = std::move(onTargetReached);
}

void CivilianBrain::SetPath(Vector3 position, std::function<void()> onPathCalculated) {
    Seeker* seeker = Refs.AISeeker.Get();
    const ::halvorn::Transform* self = Refs.Transform.Get();
    if (seeker == nullptr || self == nullptr) return;
    // The seeker drops its request when the civilian is disabled or pooled; the brain may still outlive
    // the civilian, so the answer holds it weakly.
    const std::weak_ptr<CivilianBrain> weak = weak_from_this();
    seeker->RequestPath(self->Position(), position, [weak, onPathCalculated](PathResult result) {
        const std::shared_ptr<CivilianBrain> brain = weak.lock();
        if (!brain) return;
        // Index and corners change together: an index of 4 kept from a longer path would point
        // past the end of a new one with 2 corners. The callback runs last, so it reads the new
        // path.
        brain->Cache.CurrentPathIndex = 0;
        brain->Cache.CurrentPath = std::move(result.Corners);
        brain->Cache.ReachTarget = false;
        if (onPathCalculated) onPathCalculated();
    });
}

void CivilianBrain::ActiveFollowMovement() {
    if (Collider* move = Refs.MoveCollider.Get()) move->SetEnabled(false);
    if (Collider* collect = Refs.CollectCollider.Get()) collect->SetEnabled(true);
    // A kinematic body is not moved by forces or collisions while the civilian follows.
    if (Rigidbody* body = Refs.Rb.Get()) body->SetKinematic(true);
}

void CivilianBrain::ActiveAIMovement() {
    if (Collider* move = Refs.MoveCollider.Get()) move->SetEnabled(true);
    if (Collider* collect = Refs.CollectCollider.Get()) collect->SetEnabled(false);
    if (Rigidbody* body = Refs.Rb.Get()) body->SetKinematic(false);
}

void CivilianBrain::SetParent(Transform* parent) {
    if (::halvorn::Transform* self = Refs.Transform.Get()) self->SetParent(parent);
}

}  // namespace halvorn
