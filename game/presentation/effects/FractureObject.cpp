/*
 * Swaps a whole model for loose pieces that physics then moves. Initialize prepares the pieces as
 * kinematic bodies under a hidden root, and OnCreate gathers those bodies into a list. Fracture
 * hides the whole model, shows the root and lets the listed pieces go; Explode does the same and
 * then pushes them.
 */
#include "game/presentation/effects/FractureObject.h"

#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void FractureObject::Reflect(TypeBuilder<FractureObject>& builder) {
    builder.Field("SolidModel", &FractureObject::SolidModel)
        .Field("FracturesRoot", &FractureObject::FracturesRoot)
        .Operation("Fracture", &FractureObject::Fracture);
}

void FractureObject::OnCreate() {
    Transform* root = FracturesRoot.Get();
    // Without a root the list stays empty, and Fracture then only hides the solid model.
    if (root == nullptr) return;
    for (Transform* fragment : root->Children()) {
        // Children without a body are left out, so they stay attached to the root when the model
        // breaks.
        if (auto* body = fragment->GetGameObject().GetComponent<Rigidbody>())
            _childBodies.push_back(body->Handle<Rigidbody>());
    }
}

void FractureObject::Fracture() {
    if (Transform* solid = SolidModel.Get()) solid->GetGameObject().SetActive(false);
    if (Transform* root = FracturesRoot.Get()) root->GetGameObject().SetActive(true);
    for (const Ref<Rigidbody>& handle : _childBodies) {
        Rigidbody* body = handle.Get();
        if (body == nullptr) continue;
        // A freed piece leaves the root, so it no longer moves with this object or is switched off
        // with it. The list still holds it, which is how Explode finds it afterwards.
        body->GetTransform().SetParent(nullptr);
        body->SetKinematic(false);
    }
}

void FractureObject::Explode(Vector3 origin, float force, float radius) {
    // The pieces must stop being kinematic before the push, because physics forces do not move a
    // kinematic body.
    Fracture();
    for (const Ref<Rigidbody>& handle : _childBodies) {
        if (Rigidbody* body = handle.Get()) body->AddExplosionForce(force, origin, radius);
    }
}

void FractureObject::Initialize() {
    Transform* root = FracturesRoot.Get();
    Transform* solid = SolidModel.Get();
    if (root == nullptr || solid == nullptr) return;
    // The list is built anew, so a second run, or one after OnCreate, does not enter a piece
    // twice.
    _childBodies.clear();
    for (Transform* fragment : root->Children()) {
        GameObject& piece = fragment->GetGameObject();
        auto* body = piece.GetComponent<Rigidbody>();
        // Bodies and colliders already on a piece are kept, so only what is lacking gets added.
        if (body == nullptr) body = &piece.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        if (piece.GetComponent<ConvexCollider>() == nullptr) piece.AddComponent<ConvexCollider>();
        _childBodies.push_back(body->Handle<Rigidbody>());
    }
    solid->GetGameObject().SetActive(true);
    root->GetGameObject().SetActive(false);
}

bool FractureObject::CheckIfInitialized() const {
    const Transform* root = FracturesRoot.Get();
    if (root == nullptr || SolidModel.Get() == nullptr) return false;
    // Every direct child must have a kinematic body and a convex collider; a root without children
    // passes. Which of the two models is showing is not checked.
    for (const Transform* fragment : root->Children()) {
        const GameObject& piece = fragment->GetGameObject();
        const auto* body = piece.GetComponent<Rigidbody>();
        if (body == nullptr || !body->IsKinematic() || piece.GetComponent<ConvexCollider>() == nullptr)
            return false;
    }
    return true;
}

}  // namespace halvorn
