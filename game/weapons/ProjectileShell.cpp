/*
 * Kicks a shell out with a random push and spin when enabled, counts its time and returns it to
 * the pool. OnDisable stops the body, so the next kick starts from rest.
 */
#include "game/weapons/ProjectileShell.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"

namespace halvorn {

void ProjectileShell::Reflect(TypeBuilder<ProjectileShell>& builder) {
    builder.Field("Lifetime", &ProjectileShell::Lifetime);
}

void ProjectileShell::OnCreate() {
    if (auto* body = GetComponent<Rigidbody>()) _body = body->Handle<Rigidbody>();
}

void ProjectileShell::OnEnable() {
    Random& random = GetWorld().GetRandom();
    // The jitter goes into the starting time: with a Lifetime of 3, a start at -0.5 lasts 3.5 s
    // and a start at 0.5 lasts 2.5 s.
    _timeAlive = random.Range(-LIFETIME_JITTER, LIFETIME_JITTER);
    Rigidbody* body = _body.Get();
    // A shell without a body is not kicked but still ages.
    if (body == nullptr) return;
    body->AddForce(
        GetTransform().Right() * random.Range(1.5f, 2.0f) + Vector3::Up() * random.Range(2.0f, 3.0f),
        ForceMode::Impulse);
    body->AddTorque(random.InsideUnitSphere() * SPIN, ForceMode::Impulse);
}

void ProjectileShell::OnUpdate() {
    _timeAlive += GetWorld().GetTime().DeltaTime();
    if (_timeAlive >= Lifetime) GetWorld().Pool().Return(*this);
}

void ProjectileShell::OnDisable() {
    if (Rigidbody* body = _body.Get()) {
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
}

}  // namespace halvorn
