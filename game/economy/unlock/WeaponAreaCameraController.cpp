/*
 * Points a virtual camera at the player once, at start. If the camera or the player's object is
 * missing, it logs a warning and leaves LookAt as it was.
 */
#include "game/economy/unlock/WeaponAreaCameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/TransformRef.h"

namespace halvorn {

void WeaponAreaCameraController::OnStart() {
    VirtualCamera* camera = Camera.Get();
    if (camera == nullptr) {
        Log::Warning("WeaponAreaCameraController has no Camera", GetGameObject().Name());
        return;
    }
    // An unassigned PlayerRef and one that holds no object both give an empty Ref, so a single
    // check covers them.
    const Ref<GameObject> player = PlayerRef != nullptr ? PlayerRef->Object() : Ref<GameObject>();
    if (!player) {
        Log::Warning("WeaponAreaCameraController found no player node to look at", GetGameObject().Name());
        return;
    }
    camera->LookAt = player;
}

void WeaponAreaCameraController::Reflect(TypeBuilder<WeaponAreaCameraController>& builder) {
    builder.Field("Camera", &WeaponAreaCameraController::Camera)
        .Field("PlayerRef", &WeaponAreaCameraController::PlayerRef);
}

}  // namespace halvorn
