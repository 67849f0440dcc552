/*
 * Swaps a character between animator control and simulated parts by flipping flags on its bodies
 * and colliders. OnCreate caches the animator and the main body; SetRagdoll uses both and leaves
 * the collider half of the swap to SetCollidersActive, and AddForce pushes the parts of one bone.
 * Missing references are skipped, so a partly set up character switches what it has.
 */
#include "game/player/RagdollController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void RagdollController::OnCreate() {
    if (Animator* animator = GetGameObject().GetComponentInChildren<Animator>(true))
        _animator = animator->Handle<Animator>();
    if (HaveMainCollider) {
        if (Collider* main = MainCollider.Get()) {
            if (Rigidbody* body = main->GetGameObject().GetComponent<Rigidbody>())
                _mainBody = body->Handle<Rigidbody>();
        }
    }
    // Comes last because SetRagdoll works on the _animator and _mainBody found above.
    if (ActiveRagdollOnAwake) SetRagdoll(true);
}

void RagdollController::SetRagdoll(bool activate) {
    if (Animator* animator = _animator.Get()) animator->SetEnabled(!activate);
    for (const Part& part : Parts) {
        if (Rigidbody* body = part.Body.Get()) body->SetKinematic(!activate);
    }
    if (HaveMainCollider) {
        if (Rigidbody* body = _mainBody.Get()) body->SetKinematic(activate);
    }
    SetCollidersActive(activate);
    // The responses run before IsRagdolled changes, so one that reads it still sees the previous
    // state. They run on each activation, even a repeated one.
    if (activate) OnCharacterRagdolled.Invoke();
    IsRagdolled = activate;
}

void RagdollController::SetCollidersActive(bool activate) {
    if (HaveMainCollider) {
        if (Collider* main = MainCollider.Get()) main->SetEnabled(!activate);
    }
    for (const Part& part : Parts) {
        if (Collider* collider = part.PartCollider.Get()) collider->SetEnabled(activate);
    }
}

// Forces do not move a kinematic body, so the ragdoll has to be switched on before the push.
void RagdollController::AddForce(BoneName bone, Vector3 force, ForceMode mode) {
    for (const Part& part : Parts) {
        // The loop does not stop at the first match: parts that share a bone each get the full
        // force.
        if (part.Bone != bone) continue;
        if (Rigidbody* body = part.Body.Get()) body->AddForce(force, mode);
    }
}

void RagdollController::Part::Reflect(TypeBuilder<Part>& builder) {
    builder.Field("Body", &Part::Body).Field("Collider", &Part::PartCollider).Field("Bone", &Part::Bone);
}

void RagdollController::Reflect(TypeBuilder<RagdollController>& builder) {
    builder.Field("IsRagdolled", &RagdollController::IsRagdolled)
        .Field("HaveMainCollider", &RagdollController::HaveMainCollider)
        .Field("MainCollider", &RagdollController::MainCollider)
        .Field("Parts", &RagdollController::Parts)
        .Field("ActiveRagdollOnAwake", &RagdollController::ActiveRagdollOnAwake)
        .Field("OnCharacterRagdolled", &RagdollController::OnCharacterRagdolled)
        .Operation("SetRagdoll", &RagdollController::SetRagdoll)
        .Operation("SetCollidersActive", &RagdollController::SetCollidersActive);
}

}  // namespace halvorn
