/*
 * Lets a projectile go on to another target after a strike. The base class calls OnStrike from
 * both of its hit paths; while jumps are left, Jump sweeps for candidates, picks one at random and
 * hands it to the homing movement. A jump that finds no one, or lacks the movement or physics it
 * needs, ends in the pool. The hit buffer and the candidate list are members, reused from jump to
 * jump.
 */
#include "game/weapons/ProjectileHitControllerJumpingBullet.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/combat/HealthBase.h"
#include "game/weapons/PrjMoveBhvTarget.h"

namespace halvorn {

void ProjectileHitControllerJumpingBullet::Reflect(
    TypeBuilder<ProjectileHitControllerJumpingBullet>& builder) {
    builder.Base<ProjectileHitController>()
        .Field("JumpCount", &ProjectileHitControllerJumpingBullet::JumpCount)
        .Field("JumpDistance", &ProjectileHitControllerJumpingBullet::JumpDistance)
        .Field("EnemyLayerMask", &ProjectileHitControllerJumpingBullet::EnemyLayerMask);
}

void ProjectileHitControllerJumpingBullet::OnCreate() {
    ProjectileHitController::OnCreate();
    // Matches the size of _sweepHits, so adding its hits needs no allocation in flight.
    _candidates.reserve(JUMP_CANDIDATE_CAPACITY);
    if (dynamic_cast<PrjMoveBhvTarget*>(Movement()) == nullptr) {
        Log::Error("A jumping bolt needs a target-seeking movement (PrjMoveBhvTarget): it cannot jump",
                   GetGameObject().Name());
    }
}

void ProjectileHitControllerJumpingBullet::OnEnable() {
    ProjectileHitController::OnEnable();
    _currentJumpCount = 0;
}

void ProjectileHitControllerJumpingBullet::OnStrike(bool fromRay) {
    // With JumpCount 2 the first two strikes jump, and the third finds the count at 2 and
    // despawns.
    if (_currentJumpCount < JumpCount) {
        Jump(fromRay);
    } else {
        DespawnBullet();
    }
}

void ProjectileHitControllerJumpingBullet::Jump(bool fromRay) {
    auto* movement = dynamic_cast<PrjMoveBhvTarget*>(Movement());
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (movement == nullptr || physics == nullptr) return DespawnBullet();

    const Transform& node = GetTransform();
    // The sweep is only 0.1 long, so it covers little more than a sphere of radius JumpDistance
    // around the bolt.
    const size_t count = physics->SphereCastAll(node.Position(), JumpDistance, node.Forward(),
                                                JUMP_SWEEP_LENGTH, _sweepHits, EnemyLayerMask);
    _candidates.clear();
    for (size_t i = 0; i < count; ++i) {
        GameObject& object = _sweepHits[i].Object();
        // Only a strike by ray filters out objects without living health; after a point-blank hit
        // whatever the sweep found stays in.
        if (fromRay) {
            const auto* health = object.GetComponent<HealthBase>();
            if (health == nullptr || !health->IsAlive()) continue;
        }
        _candidates.push_back(&object.GetTransform());
    }
    if (!fromRay) {
        std::string names;
        for (const Transform* candidate : _candidates) names += " " + candidate->GetGameObject().Name();
        Log::Info("Jump candidates after a point-blank hit:" + names, GetGameObject().Name());
    }
    // The base class gives damage only after OnStrike, so a target struck just now still counts as
    // alive here and could otherwise be picked again.
    std::erase(_candidates, movement->CurrentTarget());
    if (_candidates.empty()) return DespawnBullet();

    // The list is not empty here, so the range holds at least index 0.
    const auto pick =
        static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int32_t>(_candidates.size())));
    movement->SetTarget(_candidates[pick]);
    ++_currentJumpCount;
    _oldPosition = node.Position();
}

}  // namespace halvorn
