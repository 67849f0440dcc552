/*
 * Maps two fractions to a camera's local yaw and pitch. OnEnable first goes the other way,
 * deriving the vertical fraction from the current pitch and setting the horizontal one to 0, then
 * subscribes Apply to both and runs it once. Apply reads through the _listeningTo pointers, so
 * these must be set before it runs.
 */
#include "game/player/CameraRotator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/Float01Ref.h"

namespace halvorn {

void CameraRotator::OnEnable() {
    Transform* camera = TargetCamera.Get();
    if (camera == nullptr || RotateHorizontalValue == nullptr || RotateVerticalValue == nullptr) {
        EditorDebug::LogWarning(
            "CameraRotator misses TargetCamera, RotateHorizontalValue or RotateVerticalValue",
            &GetGameObject());
        return;
    }
    // Signed, so that a camera tilted slightly upwards starts at the bottom of the range, not the top.
    const float pitch = Mathf::DeltaAngle(0.0f, camera->LocalEulerAngles().x);
    // Both writes come before the subscriptions, since Apply would otherwise run while the
    // _listeningTo pointers are still null. The yaw the camera had is not kept.
    RotateHorizontalValue->SetValue(0.0f);
    // A pitch of 45 gives (45 - 5) / 80 = 0.5; a pitch of -10 clamps to 0, and Apply then turns
    // the camera to 5 degrees.
    RotateVerticalValue->SetValue(Mathf::Clamp01((pitch - MIN_PITCH) / PITCH_RANGE));
    RotateHorizontalValue->OnValueChanged.Subscribe(this, &CameraRotator::Apply);
    RotateVerticalValue->OnValueChanged.Subscribe(this, &CameraRotator::Apply);
    _listeningToHorizontal = RotateHorizontalValue;
    _listeningToVertical = RotateVerticalValue;
    Apply();
}

void CameraRotator::OnDisable() {
    // The two pointers are set and cleared together, so testing one covers both.
    if (_listeningToHorizontal == nullptr) return;
    _listeningToHorizontal->OnValueChanged.Unsubscribe(this, &CameraRotator::Apply);
    _listeningToVertical->OnValueChanged.Unsubscribe(this, &CameraRotator::Apply);
    _listeningToHorizontal = nullptr;
    _listeningToVertical = nullptr;
}

void CameraRotator::Apply() {
    Transform* camera = TargetCamera.Get();
    if (camera == nullptr) return;
    // A horizontal value of 0.25 gives 0.75 * 360 = 270, which DeltaAngle brings to -90.
    const float yaw = Mathf::DeltaAngle(0.0f, (1.0f - _listeningToHorizontal->Value()) * 360.0f);
    const float pitch = MIN_PITCH + _listeningToVertical->Value() * PITCH_RANGE;
    camera->SetLocalEulerAngles({pitch, yaw, camera->LocalEulerAngles().z});
}

void CameraRotator::Reflect(TypeBuilder<CameraRotator>& builder) {
    builder.Field("TargetCamera", &CameraRotator::TargetCamera)
        .Field("RotateHorizontalValue", &CameraRotator::RotateHorizontalValue)
        .Field("RotateVerticalValue", &CameraRotator::RotateVerticalValue);
}

}  // namespace halvorn
