/*
 * Keeps an object parallel to the camera's view by copying the camera's rotation, not by aiming at
 * its position. The main camera is looked up once at start; without it the object keeps its
 * rotation.
 */
#include "game/presentation/effects/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace halvorn {

void LookAtCamera::Reflect(TypeBuilder<LookAtCamera>& builder) {
    builder.Field("AlwaysUpdate", &LookAtCamera::AlwaysUpdate);
}

void LookAtCamera::OnStart() {
    _camera = Camera::Main(GetWorld());
    Face();
}

void LookAtCamera::OnUpdate() {
    if (AlwaysUpdate) Face();
}

void LookAtCamera::Face() {
    const Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    GetTransform().SetRotation(camera->GetTransform().Rotation() * Quaternion::Euler(0.0f, YAW_OFFSET, 0.0f));
}

}  // namespace halvorn
