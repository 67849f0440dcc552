#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class PhysicsWorld;
namespace detail {
struct BodyProxy;
class PhysicsScene;
}  // namespace detail

// How a force call changes a body: over the step (Force, Acceleration) or at once (Impulse,
// VelocityChange); the mass counts for Force and Impulse only.
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

// World axes a body may not move along or turn about. A character freezes rotation about X and Z so that
// it stays upright whatever pushes it.
enum RigidbodyConstraints : uint8_t {
    FREEZE_NONE = 0,
    FREEZE_POSITION_X = 1,
    FREEZE_POSITION_Y = 2,
    FREEZE_POSITION_Z = 4,
    FREEZE_ROTATION_X = 8,
    FREEZE_ROTATION_Y = 16,
    FREEZE_ROTATION_Z = 32,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
};

// A simulated body made of the solid colliders on its object and below it (see Collider). Dynamic bodies
// are moved by the simulation and write their pose to the node after each step; kinematic ones follow
// their node and their MovePosition / MoveRotation calls, and push dynamic bodies without being pushed.
//
// Units: metres, seconds, kilograms; linear velocity in metres per second; angular velocity in DEGREES
// per second (as the game states its spins); torques in newton metres. The body's pose is its node's
// pose; its centre of mass is the volume centre of its solid colliders. Spin fades by 5% a second (angular
// drag); linear motion has no drag.
//
// While the body does not take part (disabled, inactive, no physics world), its settings and velocities
// are kept and applied when it joins, forces are dropped and moves are plain node writes; a body that
// leaves the world forgets its motion.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return _kinematic; }
    // Either way the switch leaves the body at rest: a body let go after being carried must not fly
    // off with a velocity from before it was picked up.
    void SetKinematic(bool kinematic);

    float Mass() const { return _mass; }
    void SetMass(float mass);  // at least 1e-4 kg
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    uint8_t Constraints() const { return _constraints; }
    void SetConstraints(uint8_t constraints);
    // Sweeps fast bodies (projectiles, grenades) so that they cannot pass through thin walls in one step.
    bool ContinuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);
    // Spin is capped at this many degrees per second, so that a torque kick on a light part cannot wreck
    // the solver.
    float MaxAngularSpeed() const { return _maxAngularSpeed; }
    void SetMaxAngularSpeed(float degreesPerSecond);

    // A kinematic body reports the motion of its last step.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 metresPerSecond);  // ignored while kinematic
    Vector3 AngularVelocity() const;            // degrees per second
    void SetAngularVelocity(Vector3 degreesPerSecond);

    // At the centre of mass. Ignored while kinematic.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Newton metres (Force, Impulse), or degrees per second (VelocityChange) and per second squared
    // (Acceleration).
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `origin`, full strength there and fading to nothing at `radius` from it (measured
    // to the centre of mass); `upwardsModifier` lowers the origin to lift what it throws.
    void AddExplosionForce(float force, Vector3 origin, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports, like a node write.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Moves there at the next step, before its contacts are found, so the step's trigger events see it
    // there. A kinematic body pushes the dynamic bodies it meets with the speed of the move (a node write
    // is a teleport and pushes nothing); a dynamic body keeps its own velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Rigidbody>& builder);

private:
    friend class detail::PhysicsScene;

    detail::BodyProxy* _proxy = nullptr;
    // Motion waiting for the body to join the world (angular in degrees per second).
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _moveTarget;
    Quaternion _turnTarget;
    bool _hasMove = false;
    bool _hasTurn = false;
    float _mass = 1.0f;
    float _maxAngularSpeed = 400.0f;
    uint8_t _constraints = FREEZE_NONE;
    bool _kinematic = false;
    bool _useGravity = true;
    bool _continuous = false;
};

}  // namespace halvorn
