/*
 * Switches the follow camera's targets on and off with a shared bool. OnStart saves the camera's
 * Follow and LookAt, sets the bool to true and subscribes. OnFollowingChanged then empties or
 * restores both targets, and OnDestroy ends the subscription.
 */
#include "game/player/CameraFollowEnabler.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"
#include "game/player/FollowCamera.h"

namespace halvorn {

void CameraFollowEnabler::OnStart() {
    _camera = FindFollowCamera(GetWorld());
    if (VirtualCamera* camera = _camera.Get()) {
        // Saved before subscribing, because OnFollowingChanged empties these two fields on the
        // camera and they could not be read back from it.
        _followTarget = camera->Follow;
        _lookAtTarget = camera->LookAt;
    } else {
        EditorDebug::LogWarning("CameraFollowEnabler found no follow camera", &GetGameObject());
    }
    if (IsCameraFollowing == nullptr) {
        EditorDebug::LogWarning("CameraFollowEnabler has no IsCameraFollowing", &GetGameObject());
        return;
    }
    // Written before subscribing, so OnFollowingChanged does not run for it; the camera still has
    // its own targets at this point.
    IsCameraFollowing->SetValue(true);
    IsCameraFollowing->OnValueChanged.Subscribe(this, &CameraFollowEnabler::OnFollowingChanged);
    _listeningTo = IsCameraFollowing;
}

void CameraFollowEnabler::OnDestroy() {
    if (_listeningTo == nullptr) return;
    _listeningTo->OnValueChanged.Unsubscribe(this, &CameraFollowEnabler::OnFollowingChanged);
    _listeningTo = nullptr;
}

void CameraFollowEnabler::OnFollowingChanged() {
    VirtualCamera* camera = _camera.Get();
    if (camera == nullptr) return;
    if (_listeningTo->Value()) {
        camera->Follow = _followTarget;
        camera->LookAt = _lookAtTarget;
    } else {
        camera->Follow = {};
        camera->LookAt = {};
    }
}

void CameraFollowEnabler::Reflect(TypeBuilder<CameraFollowEnabler>& builder) {
    builder.Field("IsCameraFollowing", &CameraFollowEnabler::IsCameraFollowing);
}

}  // namespace halvorn
