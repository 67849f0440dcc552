#include "game/agents/enemies/actions/EnemyPathMovement.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::StateActions {

Vector3 EnemyPathMovement::Waypoint() const {
    auto& cache = Cache();
    if (!cache.CurrentPath) return FlatPosition();
    const auto& path = *cache.CurrentPath;
    if (cache.CurrentPathIndex < 0 || static_cast<size_t>(cache.CurrentPathIndex) >= path.size()) {
        cache.CurrentPathIndex = 0;
        cache.CurrentPath.reset();
        return FlatPosition();
    }
    return path[static_cast<size_t>(cache.CurrentPathIndex)];
}

void EnemyPathMovement::OnStart() {
    const float stop = Refs().Config != nullptr ? Refs().Config->StopDistance : 0.0f;
    _stopDistance = CurrentStateIs(EnemyStates::BaseAttack) ? 2.0f * stop : stop;
}

void EnemyPathMovement::OnUpdate() {
    auto& cache = Cache();
    if (!cache.CurrentPath) return;
    cache.ReachTarget = false;
    const Vector3 offset = FlatOnY(Waypoint()) - FlatPosition();
    if (!cache.CurrentPath) return;
    // The squared distance against the plain stop distance: the reach is the square root of it.
    if (offset.SqrLength() < _stopDistance) {
        if (static_cast<size_t>(cache.CurrentPathIndex) + 1 < cache.CurrentPath->size()) {
            ++cache.CurrentPathIndex;
        } else {
            cache.ReachTarget = true;
        }
    }
    _elapsedLastCheckTime += DeltaTime();
    // Standing at the end of its path the walker does not move before the next update has looked
    // again, so nobody would read what is in front of it: in a crowd gathered at the turrets this query
    // was a third of the frame.
    if (_elapsedLastCheckTime < FRONT_CHECK_DELAY || cache.ReachTarget) return;
    const PhysicsWorld* physics = Physics();
    const ::halvorn::Transform* self = Self();
    if (physics == nullptr || self == nullptr) return;
    // Another enemy: the walker's own body always lies inside the sphere.
    std::array<Collider*, FRONT_CHECK_CAPACITY> found{};
    const size_t count =
        physics->OverlapSphere(self->Position() + self->Forward() * FRONT_CHECK_AHEAD, FRONT_CHECK_RADIUS,
                               found, Refs().EnemyLayers, QueryTriggers::Ignore);
    _haveEnemyOnFront =
        std::any_of(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count),
                    [self](const Collider* collider) { return !collider->GetTransform().IsChildOf(*self); });
}

void EnemyPathMovement::OnFixedUpdate() {
    auto& cache = Cache();
    if (!cache.CurrentPath || Refs().Config == nullptr) return;
    const Vector3 waypoint = FlatOnY(Waypoint());
    if (!cache.CurrentPath) return;
    const Vector3 position = FlatPosition();
    const Vector3 direction = DirectionTo(position, waypoint);
    if (!cache.ReachTarget) {
        const float speed = cache.CurrentSpeed * (_haveEnemyOnFront ? CROWDED_SPEED_FACTOR : 1.0f);
        if (speed > MIN_WALK_SPEED && !CurrentStateIs(EnemyStates::Lured)) {
            if (EnemyAnimatorCore* animator = Animator()) {
                animator->SetWalk(true);
                animator->SetRun(false);
            }
        }
        MoveTo(WithY(position + direction * (speed * DeltaTime()), 0.0f));
    }
    TurnTowards(direction, Refs().Config->RotationSpeed * DeltaTime());
}

}  // namespace halvorn::AI_Enemy::StateActions
