/*
 * Ties a collider component to the physics scene through its proxy, which it has while it takes
 * part. Setters store the new value first and then notify the scene, so a collider without a proxy
 * just keeps the value. World shapes are computed from the node's transform on request, while the
 * library shape is cached.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/LibraryShape.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

Collider::Collider() = default;

Collider::~Collider() {
    if (_proxy) _proxy->Scene->Remove(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    if (_proxy) _proxy->Scene->TriggerChanged(*_proxy);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    if (_proxy) _proxy->Scene->MaterialChanged(*_proxy);
}

ColliderShape Collider::WorldShape() const {
    const Transform& node = GetTransform();
    return ShapeAt(node.Position(), node.Rotation(), node.LossyScale());
}

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    const ColliderShape shape = WorldShape();
    const btCollisionShape* library = nullptr;
    // Only a convex shape needs the library's shape here; without a proxy it comes from this
    // collider's own cache.
    if (shape.Kind == ColliderShapeKind::Convex) library = _proxy ? _proxy->Library : &LibraryShape(shape);
    return detail::ClosestPoint(shape, library, worldPoint);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _proxy && _proxy->Body ? _proxy->Body->Owner : nullptr;
}

bool Collider::IsStatic() const {
    // Starts at the collider's own node and goes up to the root; a disabled or destroyed body does
    // not end the search.
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            const auto* body = dynamic_cast<const Rigidbody*>(component.get());
            if (body && body->Enabled() && !body->IsDestroyed()) return false;
        }
    }
    return true;
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->_scene->Add(*this);
}

void Collider::OnDisable() {
    if (_proxy) _proxy->Scene->Remove(*this);
}

void Collider::OnDestroy() {
    // Delivery needs live handles to both colliders, so the exits owed for this one go out before
    // it is gone.
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->_scene->DeliverOwedExits(*this);
}

void Collider::ShapeChanged() {
    // Set even without a proxy, so that the next LibraryShape call rebuilds although the scale is
    // the same.
    _shapeDirty = true;
    if (_proxy) _proxy->Scene->ShapeChanged(*_proxy);
}

btCollisionShape& Collider::LibraryShape(const ColliderShape& shape) const {
    const Vector3 scale = GetTransform().LossyScale();
    if (!_libraryShape || _shapeDirty || scale != _libraryShapeScale) {
        // The assignment frees the previous shape, so a pointer to it must not be used after this.
        _libraryShape = detail::MakeLibraryShape(shape);
        _libraryShapeScale = scale;
        _shapeDirty = false;
    }
    return *_libraryShape;
}

void Collider::Reflect(TypeBuilder<Collider>& builder) {
    builder.Property("IsTrigger", &Collider::SetTrigger)
        .Property("Material", &Collider::SetMaterial)
        .Field("Navigation", &Collider::Navigation);
}

}  // namespace halvorn
