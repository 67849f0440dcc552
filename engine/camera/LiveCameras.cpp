/*
 * Keeps a world's enabled cameras in a list of raw pointers, filled by one search at construction
 * and then by the cameras' own enable and disable calls.
 */
#include "engine/camera/LiveCameras.h"

#include <algorithm>
#include <span>

#include "engine/camera/Camera.h"
#include "engine/camera/SceneOrder.h"
#include "engine/scene/World.h"

namespace halvorn {

LiveCameras::LiveCameras(World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled()) _cameras.push_back(camera);
    }
}

LiveCameras* LiveCameras::Of(const World& world) {
    return world.FindModule<LiveCameras>();
}

LiveCameras& LiveCameras::Install(World& world) {
    if (LiveCameras* cameras = Of(world)) return *cameras;
    return world.AddModule<LiveCameras>(world);
}

// Adding twice is harmless, so a camera the constructor already collected stays listed once.
void LiveCameras::Add(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void LiveCameras::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

// List order is enabling order, so the scene order is worked out on each call.
Camera* LiveCameras::Main() const {
    return FirstInSceneOrder(std::span<Camera* const>(_cameras));
}

}  // namespace halvorn
