#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoxCollider;
class IntRef;
class ResourceSo;
class Rigidbody;
class TransformRef;

// A physical item (a banknote, a bullet box, a gem), always an instance from the object pool. It is
// thrown (a hop with spin) or flies to a target: a free hop for PhysicsBodyTime seconds, then it homes
// in on the target's present pose, so it catches a slot on the running player's back.
class ResourceObject : public Component {
public:
    ResourceSo* ResourceData = nullptr;
    bool CheckTotalSpawnCount = false;
    IntRef* TotalSpawnedCount = nullptr;
    float ThrowForce = 10.0f;
    float MoveTime = 1.0f;
    float AngularForceMultiplier = 180.0f;
    float PhysicsBodyTime = 0.4f;

    static void Reflect(TypeBuilder<ResourceObject>& builder);

    void Throw(Vector3 direction);
    // Flies to `to` and calls `onMoveComplete` on arrival. A target that goes away meanwhile completes
    // the flight at once.
    void MoveTo(Transform& to, std::function<void()> onMoveComplete);
    // After a random delay, flies to the node held by `to` and goes back to the pool on arrival.
    void MoveRefAndDestroy(TransformRef& to);
    void Despawn();
    // Physics back on, collider on, a fresh size: run whenever it goes back to the pool.
    void PrepareForReuse();
    bool IsHoming() const { return _canMove; }
    bool IsFlying() const { return _isFlying; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void StartHoming();
    void CompleteMove();

    Ref<Rigidbody> _rb;
    Ref<BoxCollider> _collider;
    Ref<Transform> _to;
    std::function<void()> _onMoveComplete;
    TweenHandle _bodyTween;
    Vector3 _beginColliderSize;
    float _elapsedTime = 0.0f;
    bool _canMove = false;
    bool _isFlying = false;
};

}  // namespace halvorn
