/*
 * Launches a projectile through its rigid body, which OnCreate looks up once. Each HandleMovement
 * call is a full new throw, so it is not a per-frame step.
 */
#include "game/weapons/PrjMoveBhvPhysicsBody.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void PrjMoveBhvPhysicsBody::Reflect(TypeBuilder<PrjMoveBhvPhysicsBody>& builder) {
    builder.Base<ProjectileMovementCore>();
}

void PrjMoveBhvPhysicsBody::OnCreate() {
    if (auto* body = GetComponent<Rigidbody>()) _body = body->Handle<Rigidbody>();
}

void PrjMoveBhvPhysicsBody::HandleMovement(float speed) {
    Rigidbody* body = _body.Get();
    if (body == nullptr) {
        Log::Error("PrjMoveBhvPhysicsBody needs a Rigidbody on its object: not thrown",
                   GetGameObject().Name());
        return;
    }
    // An impulse adds to the velocity the body already has, so motion left from before would bend
    // the throw.
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
    body->AddForce(GetTransform().Forward() * speed, ForceMode::Impulse);
}

}  // namespace halvorn
