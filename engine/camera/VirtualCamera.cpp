/*
 * Computes a virtual camera's pose once per frame: follow moves the node, look-at turns the view,
 * and noise is laid over the published state last. Position is settled before aiming, because the
 * view is aimed from the new position. The unshaken view is carried to the next frame as the start
 * of its easing.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraNoise.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// ln(100): after `damping` seconds 1 % of the gap is left, whatever the frame rate.
constexpr float LN_RESIDUAL = 4.60517019f;

// With damping 0.5, a 0.25 s step closes 90 % of the gap; two such steps leave 0.1 * 0.1 = 1 %,
// the same as one step of 0.5 s. Zero, negative or NaN damping gives 1, a jump.
float DampFactor(float damping, float deltaSeconds) {
    if (!(damping > 0.0f)) return 1.0f;
    return 1.0f - std::exp(-LN_RESIDUAL * deltaSeconds / damping);
}

}  // namespace

void VirtualCamera::OnEnable() {
    _snapNext = true;
    // The increment comes first, so each enable gets a number of its own, starting at 1.
    _activationOrder = ++_changeCount;
}

void VirtualCamera::OnDisable() {
    ++_changeCount;
}

void VirtualCamera::OnLateUpdate() {
    UpdateRig();
}

void VirtualCamera::UpdateRig() {
    const Time& time = GetWorld().GetTime();
    // A second pass in one frame would ease twice and advance the noise clock twice.
    if (_updatedFrame == time.FrameCount()) return;
    _updatedFrame = time.FrameCount();
    const float deltaSeconds = time.DeltaTime();

    Transform& node = GetTransform();
    Vector3 position = node.Position();
    const Quaternion rigRotation = node.Rotation();
    Quaternion view = rigRotation;
    bool targeted = false;
    if (GameObject* follow = Follow.Get()) {
        // A distance from bad data would put the camera at infinity; it sits on the target instead.
        const float distance = Mathf::IsFinite(Distance) ? Distance : 0.0f;
        const Vector3 wanted =
            follow->GetTransform().Position() + FollowOffset - rigRotation * Vector3::Forward() * distance;
        const float factor = _snapNext ? 1.0f : DampFactor(PositionDamping, deltaSeconds);
        position = factor >= 1.0f ? wanted : Vector3::LerpUnclamped(position, wanted, factor);
        node.SetPosition(position);
        targeted = true;
    }
    if (GameObject* lookAt = LookAt.Get()) {
        const Vector3 toTarget = lookAt->GetTransform().Position() - position;
        // When the target sits on the camera there is no direction to face, so the last view is
        // held.
        view = _viewRotation;
        if (toTarget.SqrLength() > 1e-10f) {
            const Quaternion wanted = Quaternion::LookRotation(toTarget);
            const float factor = _snapNext ? 1.0f : DampFactor(RotationDamping, deltaSeconds);
            view = factor >= 1.0f ? wanted : Quaternion::Slerp(view, wanted, factor);
        }
        targeted = true;
    }
    _viewRotation = view;
    // Without a target the snap stays pending, so the first target assigned later is jumped to.
    if (targeted) _snapNext = false;

    _state = {position, view, FieldOfView};
    CameraNoise* noise = GetComponent<CameraNoise>();
    if (noise && noise->IsActiveAndEnabled()) {
        noise->Advance(deltaSeconds);
        const NoiseOffset offset = noise->Offset();
        // The offset is in camera axes, hence the turn by view; multiplying the shake on the right
        // rotates about those same axes.
        _state.Position = position + view * offset.Position;
        _state.Rotation = view * Quaternion::Euler(offset.EulerDegrees);
    }
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& builder) {
    builder.Field("Priority", &VirtualCamera::Priority)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("Distance", &VirtualCamera::Distance)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("PositionDamping", &VirtualCamera::PositionDamping)
        .Field("RotationDamping", &VirtualCamera::RotationDamping)
        .Field("FieldOfView", &VirtualCamera::FieldOfView);
}

}  // namespace halvorn
