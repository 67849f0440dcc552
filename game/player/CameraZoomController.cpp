/*
 * Hands the camera distance from a CameraDistanceSetter to a zoom value. Before the handover
 * OnEnable subscribes to the setter's event; its first notification makes OnCameraDistanceSet drop
 * that subscription, load the default zoom and listen to ZoomValue. Later enables go straight to
 * ZoomValue. The two _listeningTo fields record what is subscribed, so that OnDisable removes
 * exactly that.
 */
#include "game/player/CameraZoomController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/FloatRef.h"
#include "game/player/CameraDistanceSetter.h"

namespace halvorn {

void CameraZoomController::OnEnable() {
    if (_hasTakenOver) {
        ListenToZoomValue();
        return;
    }
    CameraDistanceSetter* setter = DistanceSetter.Get();
    if (setter == nullptr) {
        EditorDebug::LogWarning("CameraZoomController has no DistanceSetter; the zoom never takes over",
                                &GetGameObject());
        return;
    }
    setter->OnCameraDistanceSet.Subscribe(this, &CameraZoomController::OnCameraDistanceSet);
    _listeningToSetter = DistanceSetter;
}

void CameraZoomController::OnDisable() {
    if (CameraDistanceSetter* setter = _listeningToSetter.Get()) {
        setter->OnCameraDistanceSet.Unsubscribe(this, &CameraZoomController::OnCameraDistanceSet);
    }
    _listeningToSetter = {};
    if (_listeningToZoom != nullptr) {
        _listeningToZoom->OnValueChanged.Unsubscribe(this, &CameraZoomController::OnZoomValueChanged);
        _listeningToZoom = nullptr;
    }
}

void CameraZoomController::OnCameraDistanceSet() {
    if (CameraDistanceSetter* setter = _listeningToSetter.Get()) {
        setter->OnCameraDistanceSet.Unsubscribe(this, &CameraZoomController::OnCameraDistanceSet);
    }
    _listeningToSetter = {};
    // Set before the check below, so the handover counts as done even when a zoom value is
    // missing, and the warning is not repeated at the next enable.
    _hasTakenOver = true;
    if (ZoomValue == nullptr || DefaultZoomValue == nullptr) {
        EditorDebug::LogWarning("CameraZoomController misses ZoomValue or DefaultZoomValue; there is no zoom",
                                &GetGameObject());
        return;
    }
    // Written before ListenToZoomValue, so OnZoomValueChanged does not run for it and this write
    // leaves the camera's Distance as the setter put it.
    ZoomValue->SetValue(DefaultZoomValue->Value());
    ListenToZoomValue();
}

void CameraZoomController::ListenToZoomValue() {
    // An existing subscription is kept as it is, since OnDisable unsubscribes once.
    if (ZoomValue == nullptr || _listeningToZoom != nullptr) return;
    ZoomValue->OnValueChanged.Subscribe(this, &CameraZoomController::OnZoomValueChanged);
    _listeningToZoom = ZoomValue;
}

void CameraZoomController::OnZoomValueChanged() {
    // The camera is taken from the setter, so both components drive the same one.
    CameraDistanceSetter* setter = DistanceSetter.Get();
    VirtualCamera* camera = setter != nullptr ? setter->Camera() : nullptr;
    if (camera == nullptr || _listeningToZoom == nullptr) return;
    camera->Distance = _listeningToZoom->Value();
}

void CameraZoomController::Reflect(TypeBuilder<CameraZoomController>& builder) {
    builder.Field("ZoomValue", &CameraZoomController::ZoomValue)
        .Field("DefaultZoomValue", &CameraZoomController::DefaultZoomValue)
        .Field("DistanceSetter", &CameraZoomController::DistanceSetter);
}

}  // namespace halvorn
