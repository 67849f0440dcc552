#pragma once

#include <cstdint>

#include "engine/camera/CameraState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

class GameObject;
template <class T>
class TypeBuilder;

// One camera set-up of the rig. The main camera (Camera) takes its pose from the live one: the
// highest Priority among the active virtual cameras, the most recently enabled winning a tie.
//
// The node is the rig: its position is where the camera is, its rotation the rig's orientation, which
// code and tweens turn. With a Follow target the node is placed Distance behind the followed point
// along that orientation, easing there with PositionDamping; without one it stays wherever it is put.
// The view looks along the rig's orientation, or, with a LookAt target, turns to face that target,
// easing with RotationDamping. The view never turns the node: framing and aiming stay independent, so
// the camera cannot creep round its target. A CameraNoise on the same object shakes the view, never the
// node, so shakes do not accumulate either.
//
// Keep the main camera on an object of its own: it is written from this node, not the other way round.
class VirtualCamera : public Component {
public:
    int Priority = 10;
    Ref<GameObject> Follow;
    Ref<GameObject> LookAt;
    // From the followed point back to the camera, in metres.
    float Distance = 10.0f;
    // Added to the follow target's position, in world space (to frame the chest, not the feet).
    Vector3 FollowOffset = Vector3::Zero();
    // Roughly the seconds the rig takes to catch up with its target (99 % of the gap); 0 is rigid.
    float PositionDamping = 0.5f;
    float RotationDamping = 0.5f;
    float FieldOfView = 60.0f;  // vertical, degrees

    // Brings the rig up to date for the current frame; later calls in the same frame do nothing, so
    // the main camera and this component's own late update can both ask, in either order.
    void UpdateRig();
    // The next update jumps to the targets instead of easing there (after a teleport).
    void SnapToTargets() { _snapNext = true; }
    // The view of the last update, shake included.
    const CameraState& State() const { return _state; }
    // Grows with every enable of any virtual camera; breaks priority ties.
    uint64_t ActivationOrder() const { return _activationOrder; }
    // Changes whenever any virtual camera is enabled or disabled, so that a main camera knows when to
    // look for them again. Process-wide and only ever growing: a change in another world costs a main
    // camera one needless look among its own world's cameras, and the activation orders it hands out
    // stay in enabling order within each world, which is all a priority tie asks.
    static uint64_t ChangeCount() { return _changeCount; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static void Reflect(TypeBuilder<VirtualCamera>& builder);

private:
    inline static uint64_t _changeCount = 0;

    CameraState _state;
    Quaternion _viewRotation;
    uint64_t _updatedFrame = 0;
    uint64_t _activationOrder = 0;
    bool _snapNext = true;
};

}  // namespace halvorn
