/*
 * Copies a shared float into the follow camera's Distance. The camera is looked up at creation and
 * the subscription lasts from enable to disable. OnStart copies without waiting for a write, since
 * subscribing alone would not pick up a value written earlier. OnCameraDistanceSet then tells
 * listeners such as CameraZoomController that the distance is in place.
 */
#include "game/player/CameraDistanceSetter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/FloatRef.h"
#include "game/player/FollowCamera.h"

namespace halvorn {

void CameraDistanceSetter::OnCreate() {
    _camera = FindFollowCamera(GetWorld());
    if (!_camera) EditorDebug::LogWarning("CameraDistanceSetter found no follow camera", &GetGameObject());
}

void CameraDistanceSetter::OnEnable() {
    if (CameraDistanceRef == nullptr) {
        EditorDebug::LogWarning("CameraDistanceSetter has no CameraDistanceRef", &GetGameObject());
        return;
    }
    CameraDistanceRef->OnValueChanged.Subscribe(this, &CameraDistanceSetter::UpdateCameraDistance);
    _listeningTo = CameraDistanceRef;
}

void CameraDistanceSetter::OnStart() {
    UpdateCameraDistance();
}

void CameraDistanceSetter::OnDisable() {
    if (_listeningTo == nullptr) return;
    _listeningTo->OnValueChanged.Unsubscribe(this, &CameraDistanceSetter::UpdateCameraDistance);
    _listeningTo = nullptr;
}

void CameraDistanceSetter::UpdateCameraDistance() {
    VirtualCamera* camera = _camera.Get();
    // Without a camera or a reference the event stays silent too, so nobody is told of a distance
    // that was not set.
    if (camera == nullptr || CameraDistanceRef == nullptr) return;
    camera->Distance = CameraDistanceRef->Value();
    OnCameraDistanceSet.Invoke();
}

void CameraDistanceSetter::Reflect(TypeBuilder<CameraDistanceSetter>& builder) {
    builder.Field("CameraDistanceRef", &CameraDistanceSetter::CameraDistanceRef)
        .Operation("UpdateCameraDistance", &CameraDistanceSetter::UpdateCameraDistance);
}

}  // namespace halvorn
