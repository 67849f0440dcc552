/*
 * Holds a body's settings on the component and carries them into the Bullet body while it has one.
 * Setters store the value first and then tell the scene through `_proxy`, so settings made before
 * the body joins a scene are kept. Velocities live in the Bullet body when there is one and in the
 * component's own fields otherwise. Angular velocities are in degrees per second on this side and
 * in radians on Bullet's, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

namespace {

constexpr float MIN_MASS = 1e-4f;

// Null both without a proxy and for a proxy whose `Body` is empty, so callers need a single test.
btRigidBody* Simulated(detail::BodyProxy* proxy) {
    return proxy ? proxy->Body.get() : nullptr;
}

}  // namespace

// Covers a body destroyed while it still has a proxy: the scene must let go of it before its
// memory is freed.
Rigidbody::~Rigidbody() {
    if (_proxy) _proxy->Scene->Remove(*this);
}

void Rigidbody::OnEnable() {
    // Without a PhysicsWorld the body stays without a proxy, and the PhysicsWorld constructor
    // picks it up if one is added later.
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->_scene->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_proxy) _proxy->Scene->Remove(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the current value again must not reach the lines below, which would stop the body.
    if (kinematic == _kinematic) return;
    _kinematic = kinematic;
    _velocity = Vector3::Zero();
    _angularVelocity = Vector3::Zero();
    if (_proxy) _proxy->Scene->BodySettingsChanged(*_proxy, false);
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats zero mass as static, so the floor keeps the mass positive: 0, a negative value
    // and NaN all become 0.0001.
    _mass = mass >= MIN_MASS ? mass : MIN_MASS;
    if (_proxy) _proxy->Scene->BodySettingsChanged(*_proxy, true);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_proxy) _proxy->Scene->BodySettingsChanged(*_proxy, true);
}

void Rigidbody::SetConstraints(uint8_t constraints) {
    _constraints = constraints;
    if (_proxy) _proxy->Scene->BodySettingsChanged(*_proxy, true);
    // What a frozen axis had is gone, so that unfreezing it later does not resume an old motion.
    if (btRigidBody* body = Simulated(_proxy)) {
        // The scene has to apply the new constraints first, since the factors read here come from
        // them. With a linear factor of (1, 0, 1), a velocity of (3, -2, 4) becomes (3, 0, 4).
        body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
        body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    }
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    if (_proxy) _proxy->Scene->BodySettingsChanged(*_proxy, true);
}

void Rigidbody::SetMaxAngularSpeed(float degreesPerSecond) {
    _maxAngularSpeed = degreesPerSecond >= 0 ? degreesPerSecond : 0.0f;
}

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* body = Simulated(_proxy)) return detail::FromBullet(body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    if (_kinematic) return;
    btRigidBody* body = Simulated(_proxy);
    if (!body) {
        _velocity = metresPerSecond;
        return;
    }
    // Bullet's velocity setter neither applies the axis factors nor wakes a sleeping body, so both
    // are done by hand.
    body->setLinearVelocity(detail::ToBullet(metresPerSecond) * body->getLinearFactor());
    body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* body = Simulated(_proxy))
        return detail::FromBullet(body->getAngularVelocity()) * Mathf::RAD2DEG;
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 degreesPerSecond) {
    if (_kinematic) return;
    // The cap applies in degrees, before conversion: with a maximum of 360, a request for (0, 720,
    // 0) becomes (0, 360, 0), about 6.28 radians per second.
    const Vector3 capped = Vector3::ClampMagnitude(degreesPerSecond, _maxAngularSpeed);
    btRigidBody* body = Simulated(_proxy);
    if (!body) {
        _angularVelocity = capped;
        return;
    }
    body->setAngularVelocity(detail::ToBullet(capped * Mathf::DEG2RAD) * body->getAngularFactor());
    body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = Simulated(_proxy);
    // Unlike `SetVelocity`, nothing is stored for later: a force on a kinematic body or one
    // without a Bullet body is dropped.
    if (_kinematic || !body) return;
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(detail::ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Gathered in the proxy, because Bullet's own force call divides by mass.
            _proxy->Acceleration += force;
            break;
        case ForceMode::Impulse:
            // Changes the velocity at once, divided by mass: an impulse of 6 on a mass of 2 adds 3
            // m/s, while VelocityChange would add the full 6.
            body->applyCentralImpulse(detail::ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() +
                                    detail::ToBullet(force) * body->getLinearFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = Simulated(_proxy);
    if (_kinematic || !body) return;
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(detail::ToBullet(torque));
            break;
        case ForceMode::Acceleration:
            // Acceleration and VelocityChange take degrees and are converted; Force and Impulse
            // pass through unconverted.
            _proxy->AngularAcceleration += torque * Mathf::DEG2RAD;
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(detail::ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() +
                                     detail::ToBullet(torque * Mathf::DEG2RAD) * body->getAngularFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vector3 origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* body = Simulated(_proxy);
    if (_kinematic || !body) return;
    const Vector3 center = detail::FromBullet(body->getCenterOfMassPosition());
    const float distance = Vector3::Distance(center, origin);
    if (radius > 0 && distance > radius) return;
    // The modifier lowers the origin for the direction only; distance and falloff use the real
    // one. With the centre at (3, 0, 0), the origin at zero and a modifier of 4, the direction is
    // (0.6, 0.8, 0); a radius of 6 gives a falloff of 0.5, so a force of 100 becomes (30, 40, 0).
    Vector3 direction = (center - (origin - Vector3::Up() * upwardsModifier)).Normalized();
    // A centre exactly on the lowered origin has no direction, so the push goes straight up.
    if (direction == Vector3::Zero()) direction = Vector3::Up();
    // A radius of zero or less means no range limit and full strength at any distance.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    AddForce(direction * (force * falloff), mode);
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

// Writes only the node, so the scene sees it as a teleport at the next sync or step, unlike
// `MovePosition`, which leaves a target for the step.
void Rigidbody::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
}

void Rigidbody::SetRotation(Quaternion rotation) {
    GetTransform().SetRotation(rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Without a proxy no step would pick up the target, so the node moves at once. Otherwise a
    // second call before the step replaces the first target.
    if (!_proxy) {
        GetTransform().SetPosition(position);
        return;
    }
    _moveTarget = position;
    _hasMove = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!_proxy) {
        GetTransform().SetRotation(rotation);
        return;
    }
    _turnTarget = rotation.Normalized();
    _hasTurn = true;
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Simulated(_proxy);
    // A body that is not simulated reports false, not asleep.
    return body && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Simulated(_proxy)) body->activate(true);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& builder) {
    // Binding the setters instead of the fields puts loaded values through the same limits, such
    // as the mass floor.
    builder.Property("IsKinematic", &Rigidbody::SetKinematic)
        .Property("Mass", &Rigidbody::SetMass)
        .Property("UseGravity", &Rigidbody::SetUseGravity)
        .Property("Constraints", &Rigidbody::SetConstraints)
        .Property("ContinuousCollision", &Rigidbody::SetContinuousCollision)
        .Property("MaxAngularSpeed", &Rigidbody::SetMaxAngularSpeed);
}

}  // namespace halvorn
