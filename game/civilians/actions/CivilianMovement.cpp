/*
 * Moves a civilian along the path in the shared cache, one physics step at a time. Each step first
 * lets CheckPath advance the corner index or end the path, then sets the animation, moves the body
 * forward and turns it toward the corner. Other actions start a walk by putting a path into the
 * brain and learn of its end from ReachTarget.
 */
#include "game/civilians/actions/CivilianMovement.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/civilians/CivilianAnimator.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float NEARLY_ZERO = 1e-10f;

}  // namespace

void CivilianMovement::OnStart() {
    Cache().ReachTarget = false;
    Cache().CurrentPathIndex = 0;
}

Vector3 CivilianMovement::BodyPosition() const {
    if (const Rigidbody* body = Body()) return body->Position();
    const ::halvorn::Transform* self = Self();
    return self != nullptr ? self->Position() : Vector3::Zero();
}

void CivilianMovement::CheckPath() {
    auto& cache = Cache();
    cache.ReachTarget = false;
    const Vector3 position = BodyPosition();
    const auto& path = *cache.CurrentPath;
    const bool inRange =
        cache.CurrentPathIndex >= 0 && static_cast<size_t>(cache.CurrentPathIndex) < path.size();
    // An index outside the path uses the civilian's own position, which counts as reached: an
    // empty path therefore ends on its first check.
    const Vector3 target = inRange ? path[static_cast<size_t>(cache.CurrentPathIndex)] : position;
    if (Vector3::Distance(position, target) >= STOP_DISTANCE) return;
    // At most one corner is passed per step, so a path of three corners takes at least three steps
    // to finish.
    ++cache.CurrentPathIndex;
    if (static_cast<size_t>(cache.CurrentPathIndex) >= path.size()) {
        cache.ReachTarget = true;
        cache.CurrentPath.reset();
        cache.CurrentPathIndex = 0;
    }
}

void CivilianMovement::OnFixedUpdate() {
    auto& cache = Cache();
    if (!cache.CurrentPath) return;
    CheckPath();
    if (CivilianAnimator* animator = Animator())
        animator->SetMovementAnimation(cache.ReachTarget ? 0.0f : 1.0f);
    // Checked again because CheckPath may just have dropped the path; past this line the index is
    // within it.
    if (!cache.CurrentPath || cache.ReachTarget) return;
    const Vector3 position = BodyPosition();
    const Vector3 waypoint = (*cache.CurrentPath)[static_cast<size_t>(cache.CurrentPathIndex)];
    const float distance = Vector3::Distance(position, waypoint);
    // Close to a corner the civilian speeds up a little, so that it never crawls around one.
    const float factor = distance > SLOW_DISTANCE ? 1.0f : 4.0f * distance;
    const float step = DeltaTime();
    const ::halvorn::Transform* self = Self();
    if (self == nullptr) return;
    // The step follows the civilian's heading, not the line to the corner, so only the turn below
    // bends its course.
    const Vector3 next = position + self->Forward() * (factor * cache.CurrentSpeed * step);
    if (Rigidbody* body = Body()) {
        body->MovePosition(next);
    } else {
        Self()->SetPosition(next);
    }
    if (!cache.CanRotate) return;
    Vector3 direction = waypoint - position;
    direction.y = 0.0f;
    // A corner straight above or below leaves no horizontal direction to look along.
    if (direction.SqrLength() < NEARLY_ZERO) return;
    TurnTowards(Quaternion::LookRotation(direction), RotationSpeed() * step);
}

}  // namespace halvorn
