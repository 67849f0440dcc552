/*
 * Carries a resource item through a flight in two stages: a physics throw, then a homing move to a
 * target, after which a callback runs. MoveTo starts the throw and schedules StartHoming, which
 * hands the steering to OnUpdate. _isFlying covers both stages, _canMove only the homing. Items
 * are pooled, so PrepareForReuse has to undo what a flight changed, from tween and callback to
 * body and collider.
 */
#include "game/economy/resources/ResourceObject.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/resources/SpawnedItemCounters.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"

namespace halvorn {

namespace {

// The flight ends here rather than at t = 1: with a = t squared the item has covered all but a sliver
// of the way, and the last frames would only crawl.
constexpr float ARRIVAL_FRACTION = 0.95f;
// The largest turn of a throw towards a random direction, about 5.7 degrees.
constexpr float THROW_SPREAD_RADIANS = 0.1f;
// Bounds in seconds of the random wait in MoveRefAndDestroy, which staggers items sent off
// together.
constexpr float MIN_DEPARTURE_DELAY = 0.2f;
constexpr float MAX_DEPARTURE_DELAY = 1.0f;

}  // namespace

void ResourceObject::OnCreate() {
    if (CheckTotalSpawnCount && TotalSpawnedCount != nullptr) {
        // The item may sit below the object that was spawned, so the walk goes up to the nearest
        // node with a source template and files the counter under it.
        for (const Transform* node = &GetTransform(); node != nullptr; node = node->Parent()) {
            if (const ObjectTemplate* source = node->GetGameObject().SourceTemplate()) {
                SpawnedItemCounters::Of(GetWorld()).Remember(*source, *TotalSpawnedCount);
                break;
            }
        }
    }
    if (auto* body = GetComponent<Rigidbody>()) _rb = body->Handle<Rigidbody>();
    if (auto* box = GetComponent<BoxCollider>()) {
        _collider = box->Handle<BoxCollider>();
        // PrepareForReuse scales from this size; scaling the current size instead would let it
        // drift with each reuse.
        _beginColliderSize = box->Size();
    }
}

void ResourceObject::Throw(Vector3 direction) {
    _bodyTween.Kill();
    _canMove = false;
    Random& random = GetWorld().GetRandom();
    Vector3 aimed = Vector3::RotateTowards(direction, random.OnUnitSphere(), THROW_SPREAD_RADIANS, 0.0f);
    // The added lift steepens the throw: a level aim of length 1 leaves at 45 degrees with 1 added
    // and at about 63 with 2. A longer aim is lifted less.
    aimed = (aimed + Vector3::Up() * random.Range(1.0f, 2.0f)).Normalized();
    Rigidbody* body = _rb.Get();
    if (body == nullptr) return;
    body->SetAngularVelocity(random.InsideUnitSphere() * AngularForceMultiplier);
    body->AddForce(aimed * (ThrowForce * random.Range(0.7f, 1.3f)), ForceMode::Impulse);
}

void ResourceObject::MoveTo(Transform& to, std::function<void()> onMoveComplete) {
    _bodyTween.Kill();
    _elapsedTime = 0.0f;
    _to = Ref<Transform>(&to, to.GetGameObject().GetHandleId()).Leased();
    _onMoveComplete = std::move(onMoveComplete);
    _isFlying = true;
    if (Rigidbody* body = _rb.Get()) {
        // The impulse in Throw moves only a non-kinematic body, and leftover velocity would add to
        // it.
        body->SetKinematic(false);
        body->SetVelocity(Vector3::Zero());
    }
    // Must come before the delayed call is stored: Throw kills _bodyTween and would cancel the
    // start of homing.
    Throw(to.Position() - GetTransform().Position());
    Ref<ResourceObject> self = Handle<ResourceObject>().Leased();
    _bodyTween = GetWorld().Tweens().DelayedCall(
        PhysicsBodyTime,
        [self] {
            if (ResourceObject* item = self.Get()) item->StartHoming();
        },
        TweenClock::Real);
}

void ResourceObject::StartHoming() {
    // From here OnUpdate writes the position, so forces must no longer move the body.
    if (Rigidbody* body = _rb.Get()) body->SetKinematic(true);
    if (BoxCollider* box = _collider.Get()) box->SetEnabled(false);
    _canMove = true;
}

void ResourceObject::MoveRefAndDestroy(TransformRef& to) {
    _bodyTween.Kill();
    Ref<ResourceObject> self = Handle<ResourceObject>().Leased();
    // Held by address across the delay, so the reference must outlive it. Its value is read only
    // at departure, and the item despawns if there is none.
    TransformRef* target = &to;
    const float delay = GetWorld().GetRandom().Range(MIN_DEPARTURE_DELAY, MAX_DEPARTURE_DELAY);
    _bodyTween = GetWorld().Tweens().DelayedCall(
        delay,
        [self, target] {
            ResourceObject* item = self.Get();
            if (item == nullptr) return;
            Transform* node = target->Value();
            if (node == nullptr) {
                item->Despawn();
                return;
            }
            item->MoveTo(*node, [self] {
                if (ResourceObject* arrived = self.Get()) arrived->Despawn();
            });
        },
        TweenClock::Real);
}

void ResourceObject::OnUpdate() {
    if (!_isFlying) return;
    Transform* target = _to.Get();
    // Losing the target ends the flight in either stage, and the callback still runs.
    if (target == nullptr || target->GetGameObject().IsDestroyed()) {
        CompleteMove();
        return;
    }
    if (!_canMove) return;
    _elapsedTime += GetWorld().GetTime().DeltaTime();
    const float t = MoveTime > 0.0f ? Mathf::Clamp01(_elapsedTime / MoveTime) : 1.0f;
    const float a = t * t;
    Transform& node = GetTransform();
    // Each step starts from the current position, not the launch point, so the steps compound: at
    // t = 0.5 a frame covers 25 percent of the remaining way, at t = 0.9 81 percent.
    node.SetPositionAndRotation(Vector3::Lerp(node.Position(), target->Position(), a),
                                Quaternion::Lerp(node.Rotation(), target->Rotation(), a));
    if (t >= ARRIVAL_FRACTION) CompleteMove();
}

void ResourceObject::CompleteMove() {
    _canMove = false;
    _isFlying = false;
    _to = Ref<Transform>();
    // Taken out, with the flight state cleared, before it is called: the callback may despawn the
    // item or start a new MoveTo, whose target and callback must not be wiped afterwards.
    std::function<void()> onMoveComplete = std::move(_onMoveComplete);
    _onMoveComplete = nullptr;
    if (onMoveComplete) onMoveComplete();
}

void ResourceObject::Despawn() {
    GetWorld().Pool().Return(*this);
}

void ResourceObject::PrepareForReuse() {
    _bodyTween.Kill();
    if (Rigidbody* body = _rb.Get()) body->SetKinematic(false);
    _canMove = false;
    _isFlying = false;
    _elapsedTime = 0.0f;
    _to = Ref<Transform>();
    _onMoveComplete = nullptr;
    if (BoxCollider* box = _collider.Get()) {
        box->SetEnabled(true);
        box->SetSize(_beginColliderSize * GetWorld().GetRandom().Range(0.85f, 1.15f));
    }
}

void ResourceObject::OnDisable() {
    // Disabling an item in mid-flight drops its completion callback without calling it.
    PrepareForReuse();
}

void ResourceObject::Reflect(TypeBuilder<ResourceObject>& builder) {
    builder.Field("ResourceData", &ResourceObject::ResourceData)
        .Field("CheckTotalSpawnCount", &ResourceObject::CheckTotalSpawnCount)
        .Field("TotalSpawnedCount", &ResourceObject::TotalSpawnedCount)
        .Field("ThrowForce", &ResourceObject::ThrowForce)
        .Field("MoveTime", &ResourceObject::MoveTime)
        .Field("AngularForceMultiplier", &ResourceObject::AngularForceMultiplier)
        .Field("PhysicsBodyTime", &ResourceObject::PhysicsBodyTime)
        .Operation("Despawn", &ResourceObject::Despawn)
        .Operation("PrepareForReuse", &ResourceObject::PrepareForReuse);
}

}  // namespace halvorn
