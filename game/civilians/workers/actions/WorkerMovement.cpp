/*
 * Moves a worker along the corners of its brain's path. OnUpdate measures the distance to the
 * current corner and either steps the index on or sets ReachTarget. OnFixedUpdate then uses that
 * distance and flag to move and turn the rigidbody, or the transform when there is no body. Both
 * look the corner up anew, so a path dropped in between simply stops the work.
 */
#include "game/civilians/workers/actions/WorkerMovement.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/civilians/workers/WorkerAnimationController.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/VectorExtensions.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

const Vector3* WorkerMovement::Waypoint() const {
    const WorkerBrain::PathCache& cache = _brain->Path();
    if (!cache.CurrentPath || cache.CurrentPathIndex < 0) return nullptr;
    const size_t index = static_cast<size_t>(cache.CurrentPathIndex);
    return index < cache.CurrentPath->size() ? &(*cache.CurrentPath)[index] : nullptr;
}

void WorkerMovement::OnUpdate() {
    WorkerBrain::PathCache& cache = _brain->Path();
    const Vector3* waypoint = Waypoint();
    const ::halvorn::Transform* self = _brain->WorkerRefs().Transform.Get();
    if (waypoint == nullptr || self == nullptr) return;
    // Cleared before every measurement, so a worker pushed out of reach of the last corner counts
    // as walking again.
    cache.ReachTarget = false;
    _distanceToWaypoint = (*waypoint - self->Position()).Length();
    if (_distanceToWaypoint >= WAYPOINT_REACH) return;
    const size_t last = cache.CurrentPath->size() - 1;
    // At most one corner is passed per update. With three corners the index goes 0, 1, 2, and only
    // a later update within reach of corner 2 sets ReachTarget.
    if (static_cast<size_t>(cache.CurrentPathIndex) < last) {
        ++cache.CurrentPathIndex;
    } else {
        cache.ReachTarget = true;
    }
    OnWaypointChecked(static_cast<size_t>(cache.CurrentPathIndex) == last);
}

void WorkerMovement::OnFixedUpdate() {
    const Vector3* corner = Waypoint();
    World* world = _brain->GetWorld();
    ::halvorn::Transform* self = _brain->WorkerRefs().Transform.Get();
    if (corner == nullptr || world == nullptr || self == nullptr) return;
    const Vector3 waypoint = *corner;
    const bool reached = _brain->Path().ReachTarget;
    Rigidbody* body = _brain->WorkerRefs().Rb.Get();
    const Vector3 position = body != nullptr ? body->Position() : self->Position();
    const float step = world->GetTime().DeltaTime();
    const UpgradableSo* speedTrack = _brain->WorkerRefs().SpeedUpgradable;
    // Without a speed upgrade the speed is 0: the worker turns but does not advance.
    const float speed = speedTrack != nullptr ? static_cast<float>(speedTrack->CurrentValue()) : 0.0f;
    // Full speed until the end is reached, then slower with the distance: 0.35 left gives
    // sqrt(0.175), about 0.42 of the speed, and 0.08 left gives 0.2.
    const float k = reached ? std::sqrt(SETTLE_FACTOR * _distanceToWaypoint) : 1.0f;
    const Vector3 moved =
        position + DirectionTo(position, waypoint) *
                       (k * speed * RemoteManager::Of(*world).WorkerMovementSpeedMultiplier * step);
    if (body != nullptr) {
        body->MovePosition(moved);
    } else {
        self->SetPosition(moved);
    }
    const Vector3 flat = FlatOnY(waypoint - position);
    // Close to a corner, or with it straight above or below, the flat direction is too short to
    // give a steady heading, so the worker keeps the one it has.
    if (!reached && _distanceToWaypoint >= WAYPOINT_REACH && flat.SqrLength() >= MIN_TURN_SQR_LENGTH) {
        const Quaternion current = body != nullptr ? body->Rotation() : self->Rotation();
        // Turns by a share of the remaining angle: a step of 0.02 s covers 0.3 of it.
        const Quaternion turned =
            Quaternion::Slerp(current, Quaternion::LookRotation(flat), step * TURN_RATE);
        // Only the yaw is kept, so the worker never tilts.
        const Quaternion upright = Quaternion::Euler(0.0f, turned.EulerAngles().y, 0.0f);
        if (body != nullptr) {
            body->MoveRotation(upright);
        } else {
            self->SetRotation(upright);
        }
    }
    SetAnimationSpeed(reached ? 0.0f : 1.0f);
}

void WorkerMovement::OnEnd() {
    SetAnimationSpeed(0.0f);
}

void WorkerMovement::SetAnimationSpeed(float speed) const {
    if (WorkerAnimationController* animator = _brain->WorkerRefs().Animator.Get())
        animator->CurrentSpeed = speed;
}

}  // namespace halvorn
