#pragma once

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/agents/StateAction.h"
#include "game/agents/StateKey.h"
#include "game/agents/enemies/EnemyBrain.h"

namespace halvorn {

class EnemyAIController;
class EnemyAnimatorCore;
class PhysicsWorld;
class Rigidbody;
class World;

namespace AI_Enemy::StateActions {

// An action of an enemy's states. It works only through the brain: the references and the cache that
// the enemy's other actions share.
class EnemyStateAction : public StateAction {
public:
    explicit EnemyStateAction(std::shared_ptr<EnemyBrain> brain) : _brain(std::move(brain)) {}

protected:
    EnemyBrain::EnemyAIReferences& Refs() const { return _brain->Refs; }
    EnemyBrain::EnemyCacheData& Cache() const { return _brain->EnemyCache; }
    EnemyAIController* Controller() const;
    EnemyAnimatorCore* Animator() const;
    Rigidbody* Body() const;
    // None when the enemy is gone.
    World* GetWorld() const;
    const PhysicsWorld* Physics() const;
    ::halvorn::Transform* Self() const { return Refs().Transform.Get(); }
    bool CurrentStateIs(StateKey state) const;
    void ChangeState(StateKey state) const;
    // Where the enemy stands, on the ground plane.
    Vector3 FlatPosition() const;
    // The frame time, or the physics step inside a physics step.
    float DeltaTime() const;

    // Turns the body toward `direction` (flat) by `factor` of the way, keeping it upright.
    void TurnTowards(Vector3 direction, float factor) const;
    // Moves the body (or, without one, the node) to `position`.
    void MoveTo(Vector3 position) const;

    std::shared_ptr<EnemyBrain> _brain;
};

}  // namespace AI_Enemy::StateActions
}  // namespace halvorn
