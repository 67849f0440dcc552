/*
 * Turns the pose of the winning virtual camera into this camera's own transform and FieldOfView,
 * and converts between screen pixels and world space. Each late update refreshes the list of
 * virtual cameras, brings their rigs up to date, picks one and copies or blends its state. The
 * screen conversions share one projection, computed on each call from the current screen size and
 * field of view, so they see whatever pose was last written.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/LiveCameras.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// Callers keep t below 1, since the lerps are unclamped and would run past the end state.
CameraState Blend(const CameraState& from, const CameraState& to, float t) {
    return {Vector3::LerpUnclamped(from.Position, to.Position, t),
            Quaternion::Slerp(from.Rotation, to.Rotation, t),
            Mathf::LerpUnclamped(from.FieldOfView, to.FieldOfView, t)};
}

}  // namespace

// A world with a LiveCameras module answers from its list; otherwise the scene is searched. An
// empty handle comes back when no camera is active.
Ref<Camera> Camera::Main(World& world) {
    Camera* camera = nullptr;
    if (const LiveCameras* cameras = LiveCameras::Of(world)) {
        camera = cameras->Main();
    } else {
        // A world that nothing draws keeps no list of its cameras.
        for (Camera* found : world.FindObjectsOfType<Camera>()) {
            if (found->IsActiveAndEnabled()) {
                camera = found;
                break;
            }
        }
    }
    return camera ? camera->Handle<Camera>() : Ref<Camera>();
}

// Together with OnDisable this keeps the module's list of raw pointers in step with the enabled
// cameras; a world without the module needs no bookkeeping.
void Camera::OnEnable() {
    if (LiveCameras* cameras = LiveCameras::Of(GetWorld())) cameras->Add(*this);
}

void Camera::OnDisable() {
    if (LiveCameras* cameras = LiveCameras::Of(GetWorld())) cameras->Remove(*this);
}

void Camera::OnLateUpdate() {
    FindVirtualCameras();
    VirtualCamera* live = PickLive();
    if (!live) {
        _live = {};
        _blending = false;
        _hadLive = false;
        return;
    }
    // The transform still holds last frame's output here, so a switch halfway through a blend
    // starts from the partly blended pose, not from either virtual camera. _hadLive is kept apart
    // from _live so that losing the old camera's handle does not turn the blend into a cut.
    if (live != _live.Get()) {
        // Only a change from one live view to another blends; a first view is cut to.
        _blending = _hadLive && BlendSeconds > 0.0f;
        _blendFrom = {GetTransform().Position(), GetTransform().Rotation(), FieldOfView};
        _blendElapsed = 0.0f;
        _live = live->Handle<VirtualCamera>();
    }
    _hadLive = true;
    // The target is read afresh each frame, so a blend homes in on a moving camera and ends on its
    // current pose without a step.
    CameraState state = live->State();
    if (_blending) {
        _blendElapsed += GetWorld().GetTime().DeltaTime();
        // With BlendSeconds 2 and 0.5 s elapsed, t is 0.25. BlendSeconds can be lowered during a
        // blend: at 0 the division gives infinity and the blend ends.
        const float t = _blendElapsed / BlendSeconds;
        if (t >= 1.0f)
            _blending = false;
        else
            state = Blend(_blendFrom, state, Mathf::SmoothStep(0.0f, 1.0f, t));
    }
    GetTransform().SetPositionAndRotation(state.Position, state.Rotation);
    FieldOfView = state.FieldOfView;
}

void Camera::FindVirtualCameras() {
    // _seenChangeCount starts at UINT64_MAX, so the first call searches; after that only an enable
    // or disable of a virtual camera triggers another search.
    if (_seenChangeCount == VirtualCamera::ChangeCount()) return;
    _seenChangeCount = VirtualCamera::ChangeCount();
    _cameras.clear();
    for (VirtualCamera* camera : GetWorld().FindObjectsOfType<VirtualCamera>())
        _cameras.push_back(camera->Handle<VirtualCamera>());
}

VirtualCamera* Camera::PickLive() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& handle : _cameras) {
        VirtualCamera* camera = handle.Get();
        // The list can outlive its cameras between searches, so each handle is resolved and
        // checked again.
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // Cameras on standby keep following too, so that switching to one never starts from a stale pose.
        camera->UpdateRig();
        // Two cameras at priority 10 with activation orders 3 and 5 give the one with 5, whatever
        // their place in the list.
        if (!best || camera->Priority > best->Priority ||
            (camera->Priority == best->Priority && camera->ActivationOrder() > best->ActivationOrder()))
            best = camera;
    }
    return best;
}

// Half angles relate through their tangents: tan(vertical / 2) = tan(horizontal / 2) / aspect. For
// a minimum of 60 degrees on an aspect of 0.5, that is atan(0.577 / 0.5) * 2, about 98 degrees,
// which replaces a FieldOfView of 60. On an aspect of 2 only about 32 are needed, so 60 stays. The
// clamps keep the tangent positive and finite.
float Camera::VerticalFieldOfViewFor(float aspect) const {
    constexpr float MIN_ANGLE = 1.0f;
    constexpr float MAX_ANGLE = 179.0f;
    float vertical = Mathf::IsFinite(FieldOfView) ? Mathf::Clamp(FieldOfView, MIN_ANGLE, MAX_ANGLE) : 60.0f;
    if (Mathf::IsFinite(MinHorizontalFieldOfView) && MinHorizontalFieldOfView > 0.0f &&
        Mathf::IsFinite(aspect) && aspect > 0.0f) {
        const float horizontal = Mathf::Clamp(MinHorizontalFieldOfView, MIN_ANGLE, MAX_ANGLE);
        const float needed =
            2.0f * std::atan(std::tan(horizontal * Mathf::DEG2RAD * 0.5f) / aspect) * Mathf::RAD2DEG;
        vertical = Mathf::Clamp(Mathf::Max(vertical, needed), MIN_ANGLE, MAX_ANGLE);
    }
    return vertical;
}

Camera::Projection Camera::GetProjection() const {
    const Input& input = GetWorld().GetInput();
    Projection projection;
    projection.Width = static_cast<float>(input.ScreenWidth());
    projection.Height = static_cast<float>(input.ScreenHeight());
    const float aspect = projection.Height > 0.0f ? projection.Width / projection.Height : 1.0f;
    projection.TanHalfHeight = std::tan(VerticalFieldOfViewFor(aspect) * Mathf::DEG2RAD * 0.5f);
    projection.TanHalfWidth = projection.TanHalfHeight * projection.Width / projection.Height;
    return projection;
}

// Pixels map to -1..1 across the screen: x = 1440 on a width of 1920 gives 0.5. Since local has z
// = 1, scaling it by the near distance lands exactly on the near plane; only the direction is
// normalised.
Ray Camera::ScreenPointToRay(Vector2 pixels) const {
    const Projection p = GetProjection();
    const Vector3 local{(2.0f * pixels.x / p.Width - 1.0f) * p.TanHalfWidth,
                        (2.0f * pixels.y / p.Height - 1.0f) * p.TanHalfHeight, 1.0f};
    const Quaternion rotation = GetTransform().Rotation();
    const float nearClip = Mathf::IsFinite(NearClip) ? Mathf::Max(NearClip, 0.0f) : 0.0f;
    return {GetTransform().Position() + rotation * (local * nearClip), (rotation * local).Normalized()};
}

// Depth is measured along the camera's forward axis, not along the ray, so points with equal
// screen.z lie on a plane parallel to the screen.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Projection p = GetProjection();
    const Vector3 local{(2.0f * screen.x / p.Width - 1.0f) * p.TanHalfWidth * screen.z,
                        (2.0f * screen.y / p.Height - 1.0f) * p.TanHalfHeight * screen.z, screen.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Projection p = GetProjection();
    const Vector3 local =
        Quaternion::Inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // A point in the camera's own plane has no screen position; it is taken a hair in front or behind.
    constexpr float MIN_DEPTH = 1e-6f;
    // copysign keeps the side the point is on while avoiding a division by zero; the returned z is
    // the unaltered depth.
    const float depth = std::fabs(local.z) < MIN_DEPTH ? std::copysign(MIN_DEPTH, local.z) : local.z;
    return {(local.x / (depth * p.TanHalfWidth) + 1.0f) * 0.5f * p.Width,
            (local.y / (depth * p.TanHalfHeight) + 1.0f) * 0.5f * p.Height, local.z};
}

void Camera::Reflect(TypeBuilder<Camera>& builder) {
    builder.Field("FieldOfView", &Camera::FieldOfView)
        .Field("MinHorizontalFieldOfView", &Camera::MinHorizontalFieldOfView)
        .Field("NearClip", &Camera::NearClip)
        .Field("BlendSeconds", &Camera::BlendSeconds);
}

}  // namespace halvorn
